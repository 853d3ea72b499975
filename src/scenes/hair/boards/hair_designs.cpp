/*
 * Holds the hair boards as data: where body, hair and comb go, and a plan that gives numbered
 * stages a stroke, a tool or the completion. boardRecord() builds all records once and hands out
 * references; createBoardScene() picks the HairDesign class whose constructor fetches the record
 * of its style. ToolPlate keys its sprites by the addresses of the plan's ToolUse entries, so a
 * record must not move or be rebuilt while a scene uses it. Stage numbers may leave gaps: board 4
 * goes from 5 to 8. Fields have to follow the order in which BoardRecord declares them, as C++
 * demands of designated initializers.
 */
#include "scenes/hair/boards/hair_designs.h"

namespace wedding {
namespace {

using enum StrokeShape;

constexpr Point kHair{507.01f, 405.06f};
constexpr Point kBody{509, 284.98f};
constexpr Point kLowerBody{509, 280.98f};

constexpr BoardRecord::Comb kCombDown{.from = {521.15f, 625.66f}, .to = {513.16f, 190.41f}};
constexpr BoardRecord::Comb kCombHalfDown{.from = {521.15f, 625.66f}, .to = {511.17f, 332.18f}};
constexpr BoardRecord::Comb kCombAcross{.from = {528.97f, 689.59f}, .to = {569.69f, 574.9f}, .rotation = -20};

// Boards 1 and 2 use the same shape at x shifts of 0 and 220 for the two sides; 100 lies between
// them.
constexpr Stroke kDownTheMiddle{T3, {100, 0}};

// Without a drop point ToolPlate tests against the hint, so the band must then cover that very
// point.
ToolUse band(Point hint, std::optional<Point> dropPoint = {}) {
    return {.image = kBandImage, .hint = hint, .dropPoint = dropPoint};
}

// The band only has to overlap a hidden band sprite placed at the zone, so no drop point is
// needed.
ToolUse bandNear(Point zone) {
    return {.image = kBandImage, .hint = zone, .hasTargetZone = true};
}

// The points do different work: the hint is where the pin belongs, the drop point is what the
// carried pin must cover, and the placed pin is what appears afterwards. In stage 18 of board 1
// they are (383, 464), (361.25, 484.92) and (367, 516).
ToolUse pin(Point hint, std::optional<PlacedPin> placed = {}, std::optional<Point> dropPoint = {}) {
    return {.image = kPinImage, .hint = hint, .dropPoint = dropPoint, .placedPin = placed};
}

// clang-format off
BoardRecord board1() {
    // Stages 9 to 15 repeat 1 to 7 for the other side: T3 and T10 move 220 along x, and T5 stands
    // in for T6. The sideways steps are mirrored, so a shift of -50 in stage 4 becomes 220 + 50 =
    // 270 in stage 12. The comb's path is kCombDown moved 100 to the left.
    return {.body = {509, 278.3f}, .bodyScaleX = 0.97f, .hair = kHair,
            .comb = {.from = {421.15f, 625.66f}, .to = {413.16f, 190.41f}}, .trailStamp = {421.15f, 625.66f},
            .plan = {{1, Stroke{T3}},                {2, Stroke{T6}},                {3, Stroke{T6, {0, -50}}},
                     {4, Stroke{T6, {-50, -100}}},   {5, Stroke{T6, {-50, -150}}},   {6, Stroke{T6, {-50, -200}}},
                     {7, Stroke{T10}},               {8, bandNear({348, 225})},
                     {9, Stroke{T3, {220, 0}}},      {10, Stroke{T5, {220, 0}}},     {11, Stroke{T5, {220, -50}}},
                     {12, Stroke{T5, {270, -100}}},  {13, Stroke{T5, {270, -150}}},  {14, Stroke{T5, {270, -200}}},
                     {15, Stroke{T10, {220, 0}}},    {16, bandNear({660, 228})},
                     {17, Stroke{T9}}, {18, pin({383, 464}, PlacedPin{{367, 516}, -30}, Point{361.25f, 484.92f})},
                     {19, Stroke{T8}}, {20, pin({636, 501}, PlacedPin{{635, 535}, 30}, Point{655.76f, 501.9f})},
                     {21, Completion{}}},
            .otherPictures = {{19, 18}, {20, 19}, {21, 19}},
            .liftDisarms = true, .trailOverPlate = false};
}

// Hair and comb sit 128 further left and 73 higher than on board 1. The trail stamp is the comb's
// start plus the interface shift: 293.15 - 127 = 166.15 and 698.66 + 115 = 813.66, so a change to
// either means changing the stamp too. ToolPlate adds that shift to the plate and the tool's
// resting place, but not to hints, drop points or placed pins. Each pin's drop point lies 20 to
// the left of its hint.
BoardRecord board2() {
    return {.body = {380.003f, 389.98f}, .hair = {379.01f, 478.06f}, .offset = {0, 0},
            .comb = {.from = {293.15f, 698.66f}, .to = {285.16f, 263.41f}}, .trailStamp = {166.15f, 813.66f},
            .plan = {{1, Stroke{T3}},                {2, Stroke{T6}},                {3, Stroke{T6, {0, -50}}},
                     {4, Stroke{T6, {-50, -100}}},   {5, Stroke{T6, {-50, -150}}},   {6, Stroke{T6, {-50, -200}}},
                     {7, Stroke{T6, {-50, -250}}},   {8, bandNear({220, 316})},
                     {9, Stroke{T3, {220, 0}}},      {10, Stroke{T5, {220, 0}}},     {11, Stroke{T5, {220, -50}}},
                     {12, Stroke{T5, {270, -100}}},  {13, Stroke{T5, {270, -150}}},  {14, Stroke{T5, {270, -200}}},
                     {15, Stroke{T10, {220, 0}}},    {16, bandNear({537, 324})},
                     {17, kDownTheMiddle},           {18, band({383, 444.11f})},
                     {19, kDownTheMiddle},           {20, Stroke{T12, {100, 0}}},    {21, Stroke{T12, {100, 100}}},
                     {22, pin({480, 560}, PlacedPin{{508, 634}, 30}, Point{460, 560})},  {23, Stroke{T9}},
                     {24, pin({260, 560}, PlacedPin{{245, 617}, -30}, Point{240, 560})}, {25, Stroke{T8}},
                     {26, pin({380, 560}, PlacedPin{{402, 612}, 30}, Point{360, 560})},  {27, Completion{}}},
            .otherPictures = {{23, 22}, {24, 23}, {25, 23}, {26, 24}, {27, 24}},
            .layerPosition = {110, -115}, .interfaceShift = {-127, 115}, .levelButton = {-60, 828},
            .trailOverPlate = false};
}

// Neither tool has a drop point, so each must cover its hint. The pin is dropped at (514, 529.85),
// but the one that stays appears at (505, 545).
BoardRecord board3() {
    return {.body = {507, 277.98f}, .bodyScaleX = 0.97f, .hair = {512, 400}, .comb = kCombDown,
            .plan = {{1, kDownTheMiddle},            {2, band({512, 435.01f})},
                     {3, Stroke{T14}},               {4, Stroke{T15}},               {5, Stroke{T16}},
                     {6, Stroke{T14}},               {7, Stroke{T15}},               {8, Stroke{T14}},
                     {9, Stroke{T3, {220, 0}}},      {10, pin({514, 529.85f}, PlacedPin{{505, 545}})},
                     {11, Completion{}}},
            .otherPictures = {{11, 10}}};
}

// The comb starts 10 lower and 10 further left than kCombAcross and shares its end and rotation,
// so editing that constant changes this board as well. Stages 11 to 16 draw T18 again and again,
// moving left from 0 to -300; the last also has a nudge.
BoardRecord board4() {
    return {.body = {499, 284.98f}, .bodyScaleX = 0.9f, .hair = {459.07f, 416.02f}, .offset = {118, -83},
            .comb = {.from = {518.97f, 679.59f}, .to = kCombAcross.to, .rotation = kCombAcross.rotation},
            .plan = {{1, Stroke{T1}},                {2, band({497.01f, 598.72f})},
                     {3, Stroke{T4}},                {4, Stroke{T13}},               {5, Stroke{T2}},
                     {8, Stroke{T17}},               {9, Stroke{T2, {-100, 100}}},   {10, Stroke{T2, {-50, 150}}},
                     {11, Stroke{T18}},              {12, Stroke{T18, {-100, 0}}},   {13, Stroke{T18, {-150, 0}}},
                     {14, Stroke{T18, {-200, 0}}},   {15, Stroke{T18, {-250, 0}}},
                     {16, Stroke{.shape = T18, .shift = {-300, 0}, .nudge = {10, 0}}},
                     {17, Stroke{T19}},              {19, Stroke{T20}},              {20, Stroke{T20, {150, 0}}},
                     {21, pin({552, 740}, PlacedPin{{555, 750}}, Point{577.87f, 783.42f})},
                     {22, Completion{}}},
            .otherPictures = {{22, 21}}};
}

// The last band must cover a point 40 below its hint, 140.49 against 180.49. The other two are
// tested at the hint.
BoardRecord board5() {
    return {.body = kLowerBody, .bodyScaleX = 0.97f, .hair = {507.01f, 484.92f}, .comb = kCombDown,
            .plan = {{1, kDownTheMiddle},            {2, band({509, 519.87f})},
                     {3, Stroke{T2, {0, -40}}},      {4, Stroke{T2}},
                     {8, kDownTheMiddle},            {10, band({503.01f, 411.05f})},
                     {11, Stroke{T2}},               {20, band({497.02f, 180.49f}, Point{497.02f, 140.49f})},
                     {21, Completion{}}}};
}

// The pin of stage 21 is dropped at its hint and then appears about 29 higher, at y 535.
BoardRecord board6() {
    return {.body = kBody, .hair = {538, 350}, .comb = kCombAcross,
            .plan = {{1, Stroke{T1}},                {2, band({504.01f, 537.84f})},
                     {3, Stroke{T2}},                {6, kDownTheMiddle},            {7, band({508.01f, 445.99f})},
                     {8, Stroke{T2}},                {11, kDownTheMiddle},           {13, Stroke{T2}},
                     {18, Stroke{T4}},               {21, pin({552.93f, 505.89f}, PlacedPin{{552, 535}})},
                     {22, Completion{}}},
            .otherPictures = {{22, 21}}};
}

// Stages 9 and 16 describe the same pin, but they are separate entries with separate addresses, so
// ToolPlate tells them apart. Neither has a placed pin, so ToolPlate shows none in the hair after
// the drop; stages 31 and 33 do leave one.
BoardRecord board7() {
    return {.body = kBody, .hair = {504, 390}, .comb = kCombAcross,
            .plan = {{1, Stroke{T1}},                {2, band({515.99f, 511.88f})},
                     {3, Stroke{T5, {0, -50}}},      {4, Stroke{T5, {-50, -50}}},    {5, Stroke{T2, {-200, 50}}},
                     {9, pin({523.98f, 492.91f})},
                     {10, Stroke{T1}},               {11, Stroke{T5, {220, -50}}},   {12, Stroke{T2, {200, 50}}},
                     {16, pin({523.98f, 492.91f})},
                     {17, kDownTheMiddle},           {18, Stroke{T7}},               {19, Stroke{T2, {-100, -50}}},
                     {24, Stroke{T8, {100, 0}}},     {25, Stroke{T2, {100, 50}}},
                     {30, Stroke{T8}}, {31, pin({638.79f, 647}, PlacedPin{{616, 650}}, Point{638.79f, 677})},
                     {32, Stroke{T9}}, {33, pin({377.22f, 617}, PlacedPin{{399, 650}})},
                     {34, Completion{}}},
            .otherPictures = {{32, 31}, {33, 32}, {34, 32}},
            .idlesWhileTouched = true};
}

// The band of stage 2 is the only tool here; after it the plan is strokes up to the completion.
BoardRecord board8() {
    return {.body = kBody, .hair = kHair, .comb = kCombHalfDown,
            .plan = {{1, kDownTheMiddle},            {2, band({383, 524.98f})},      {3, Stroke{T2}},
                     {5, kDownTheMiddle},            {7, Stroke{T10, {-100, 0}}},    {8, Stroke{T2, {-100, -50}}},
                     {13, kDownTheMiddle},           {14, Stroke{T2, {0, -50}}},
                     {19, Stroke{T11, {200, 0}}},    {20, Stroke{T2, {100, -50}}},
                     {25, Stroke{T2, {0, -50}}},     {30, kDownTheMiddle},
                     {34, Completion{}}},
            .trailOverPlate = false};
}

// This board uses pins and no band. The pins that stay appear 50 and 20 above the hints where they
// are dropped.
BoardRecord board9() {
    return {.body = kLowerBody, .bodyScaleX = 0.97f, .hair = {515, 386}, .comb = kCombHalfDown,
            .plan = {{1, kDownTheMiddle},
                     {3, Stroke{T2}},                {11, pin({540, 580}, PlacedPin{{540, 630}})},
                     {12, Stroke{T2}},               {15, pin({500, 490}, PlacedPin{{500, 510}})},
                     {16, Completion{}}},
            .otherPictures = {{12, 11}, {16, 15}}};
}

// Stage 2 is written out because band() takes no return point. That point matters only when the
// band is let go early; when first offered, it slides to the usual place on the plate.
BoardRecord board10() {
    return {.body = kBody, .hair = {514, 398}, .comb = kCombDown,
            .plan = {{1, kDownTheMiddle},
                     {2, ToolUse{.image = kBandImage, .hint = {508, 437}, .returnPoint = Point{148.39f, 415.16f}}},
                     {3, Stroke{T2}},                {5, kDownTheMiddle},            {6, Stroke{T5, {-50, -200}}},
                     {7, Stroke{T2}},                {8, Stroke{T5, {-50, -200}}},   {9, Stroke{T2, {-200, -20}}},
                     {12, Stroke{T8}},               {13, pin({576, 450}, PlacedPin{{575, 510}})},
                     {14, Stroke{T5, {270, -150}}},  {15, Stroke{T2, {200, -20}}},
                     {18, Stroke{T9}},               {19, pin({455, 490}, PlacedPin{{455, 520}})},
                     {20, Completion{}}},
            .otherPictures = {{14, 13}, {18, 17}, {19, 18}, {20, 18}}};
}
// clang-format on

}  // namespace

// The static array is filled on the first call and lives until the program ends, so references and
// the addresses inside the plans stay valid from scene to scene. The style must be from 1 to
// kHairStyles, as nothing checks it: style 1 reads index 0.
const BoardRecord& boardRecord(int style) {
    static const BoardRecord records[kHairStyles] = {board1(), board2(), board3(), board4(), board5(),
                                                     board6(), board7(), board8(), board9(), board10()};
    return records[style - 1];
}

std::shared_ptr<Scene> createBoardScene(int style) {
    // The entries must stay in style order, since only the position links a style to its class. A
    // new board needs an entry here, one in boardRecord() and a HairDesign class with the same
    // number.
    constexpr std::shared_ptr<Scene> (*kBuilders[kHairStyles])() = {
        HairDesign1::createScene, HairDesign2::createScene, HairDesign3::createScene, HairDesign4::createScene,
        HairDesign5::createScene, HairDesign6::createScene, HairDesign7::createScene, HairDesign8::createScene,
        HairDesign9::createScene, HairDesign10::createScene};
    return kBuilders[style - 1]();
}

}  // namespace wedding
