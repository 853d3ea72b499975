/*
 * Puts twinkling sparkles on rings and bracelets. setShine() picks one ornament's point list from
 * a table, and addSparkle() adds a child sprite at each point, so the sparkles follow the
 * ornament.
 */
#include "scenes/henna/shine.h"

#include "engine/log.h"
#include "kit/scene_kit.h"

namespace wedding {
namespace {

void addSparkle(Node* ornament, Point point, const ShineTable& table) {
    Sprite* sparkle = createTransparentSprite(ornament, "Ph9_Sticker_Shine.png", point);
    sparkle->run(easeBounceOut(scaleTo(std::lerp(table.smallest, table.largest, rng().unit()), 0.3s)));
    // One round turns for 3 seconds, fading in and out, then rests for 3 to 5. The rest is drawn
    // once per sparkle, so each keeps its own rhythm and they drift apart.
    sparkle->run(forever(sequence(spawn(rotateBy(360, 2s), fadeIn(1s)), spawn(rotateBy(360, 1s), fadeOut(1s)),
                                  wait(Seconds{3 + 2 * rng().unit()}))));
}

}  // namespace

// The pictures have a stone under each of these points.
// clang-format off
const ShineTable kRingShine{
    .points = {{{{59, 75}}, {{53, 64}}, {{36, 69}, {83, 58}}, {{58, 62}}, {{55, 64}},
                {{54, 71}}, {{61, 77}}, {{51, 67}}, {{57, 73}}, {{51, 62}}}},
    .smallest = 0.7f, .largest = 1};

const ShineTable kToeRingShine{
    .points = {{{{64, 89}}, {{71, 80}}, {{36, 69}, {108, 75}}, {{73, 74}}, {{72, 77}},
                {{77, 84}}, {{79, 89}}, {{70, 84}}, {{74, 96}}, {{71, 84}}}},
    .smallest = 0.7f, .largest = 1, .logged = true};

// A list's index is the bracelet's number less one: bracelet 2 has a single point, bracelet 4 has
// five.
const ShineTable kBraceletShine{
    .points = {{{{133, 547}, {111, 319}, {153, 298}, {106, 186}},
                {{131, 543}},
                {{94, 507}, {89, 215}, {115, 301}, {103, 165}},
                {{137, 530}, {115, 460}, {72, 210}, {176, 233}, {162, 370}},
                {{138, 526}, {99, 270}, {170, 360}, {199, 163}},
                {{126, 543}, {134, 289}, {125, 105}},
                {{57, 496}, {235, 479}, {94, 311}, {172, 264}},
                {{134, 454}, {130, 109}},
                {{156, 344}, {121, 192}, {132, 533}},
                {{135, 532}, {163, 324}, {127, 168}}}},
    .smallest = 0.5f, .largest = 0.7f};

const ShineTable kAnkletShine{
    .points = {{{{192, 773}, {167, 527}, {206, 518}, {164, 377}},
                {{185, 789}},
                {{143, 755}, {158, 589}, {133, 422}, {123, 301}},
                {{190, 776}, {170, 706}, {230, 462}, {121, 440}, {182, 288}},
                {{190, 785}, {139, 529}, {246, 448}, {125, 342}},
                {{180, 800}, {190, 528}, {134, 289}},
                {{180, 766}, {349, 746}, {193, 495}, {279, 541}},
                {{181, 792}, {177, 517}},
                {{183, 765}, {211, 568}, {167, 344}},
                {{187, 774}, {184, 546}, {180, 358}}}},
    .smallest = 0.5f, .largest = 0.7f, .logged = true};
// clang-format on

void setShine(Node* ornament, const ShineTable& table, int number) {
    // Clearing comes before the range check, so an ornament without points also loses the sparkles
    // of the picture it showed before. Other children go too, such as a ring's frame.
    ornament->removeAllChildren();
    if (table.logged) logDebug("index::{}", number);
    // The scene offers eleven ornaments but a table holds ten lists, so number 11 ends here
    // without sparkles.
    if (number < 1 || number > std::ssize(table.points)) return;
    for (const Point point : table.points[number - 1]) addSparkle(ornament, point, table);
}

}  // namespace wedding
