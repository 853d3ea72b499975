#include "scenes/salon/panels/makeup_view.h"

#include "kit/scene_kit.h"

namespace wedding {
namespace {

enum Category { kBlusher, kLenses, kLiner, kLashes, kEyeShadow, kHair, kLipstick };

struct Makeup {
    std::string_view line;
    /// The picture while nothing is chosen.
    std::string_view plain;
    /// A powder's item 0 is "none", which hides its picture. The others come off at a second tap.
    bool isPowder = false;
    /// What is added to an item's number to give that of its look.
    int firstLook = 1;
};

constexpr std::array<Makeup, MakeupView::kCategoryCount> kMakeup{{
    {.line = "Apply a nice blusher.mp3", .plain = "Makeup_Used_1_1.png", .isPowder = true, .firstLook = 0},
    {.line = "Pick some beautiful eye-lenses.mp3", .plain = "Makeup_Used_2_0.png"},
    {.line = "Select a nice liner.mp3", .plain = "Makeup_Character_2.png"},
    {.line = "Choose the eye-lashes of your choice.mp3", .plain = "Makeup_Used_4_0.png"},
    {.line = "Choose the eye-shadow.mp3", .plain = "Makeup_Used_5_1.png", .isPowder = true},
    {.line = "Select a trendy hair style.mp3", .plain = "Makeup_Used_6_0.png"},
    {.line = "Pick a nice shade of lipstick.mp3", .plain = "Makeup_Used_7_0.png"},
}};

// The eyes look out through two holes in the face.
constexpr int kEyesZ = 1;
constexpr int kFaceZ = 2;
constexpr int kHairZ = 3;

constexpr Point kLensRest{501, 464};
/// The share of the way to the finger that the lenses go.
constexpr float kLensFollow = 0.0075f;

}  // namespace

MakeupView::MakeupView()
    : CategoryScene({.reportPrefix = "Selvarine",
                     .background = "Makeup_Bg_Ipad.png",
                     .nextControlX = 860,
                     .thumbnails = "Makeup_MainThumb_{}.png",
                     .categoryCount = kCategoryCount,
                     .lineDelay = 0.5s,
                     .items = "Makeup_Panel_{}_{}.png",
                     .pulseDown = 0.3s,
                     .pulseUp = 0.2s,
                     .completionLine = "Well done, you did a wonderful job by giving her a perfect look.mp3"}) {}

int& MakeupView::choiceOf(int category) const {
    return state().Counter_R[category];
}

void MakeupView::createCharacter() {
    face_ = add<Layer>();
    createSprite(face_, "Makeup_Character_1.png", {496, 288}, kFaceZ);
    createSprite(face_, "Makeup_Character_3.png", {500, 464}, kEyesZ);
    addMakeup(kBlusher, {499, 383}, kFaceZ);
    addMakeup(kEyeShadow, {501, 478}, kFaceZ);
    addMakeup(kLiner, {502, 464}, kFaceZ);
    addMakeup(kLipstick, {500, 339}, kFaceZ);
    createSprite(face_, "Makeup_Used_3_0.png", {500, 508}, kFaceZ);  // The brows.
    addMakeup(kLenses, kLensRest, kEyesZ);
    addMakeup(kLashes, {501, 471}, kFaceZ);
    addMakeup(kHair, {500, 221}, kHairZ);
    // Her makeup comes from the panels, so a hand that rests on her starts nothing, nor takes her gaze.
    for (const auto& part : face_->children()) asScenery(part.get());
}

void MakeupView::addMakeup(int category, Point position, int z) {
    makeup_[category] = createSprite(face_, kMakeup[category].plain, position, z);
    showChoice(category);
}

void MakeupView::showChoice(int category) {
    const Makeup& makeup = kMakeup[category];
    const int item = choiceOf(category);
    const bool isWorn = makeup.isPowder ? item > 0 : item != kNoChoice;
    Sprite* picture = makeup_[category];
    picture->setVisible(isWorn || !makeup.isPowder);
    if (isWorn)
        picture->setImage(fmt::format("Makeup_Used_{}_{}.png", category + 1, item + makeup.firstLook));
    else if (!makeup.isPowder)
        picture->setImage(makeup.plain);
}

bool MakeupView::tapCategory(int category) {
    MainPanelTapSound();
    showItemsOf(category);
    // The wait keeps praise from cutting the line short.
    if (introduce(category, kMakeup[category].line)) run(wait(3s));
    return false;
}

bool MakeupView::tapItem(int item) {
    const int category = currentCategory();
    const bool isPowder = kMakeup[category].isPowder;
    const bool isMarked = itemPanel().isMarked(item);
    if (isPowder && isMarked) return false;

    useItem(item);
    isMarked ? itemPanel().unmark() : itemPanel().mark(item);
    const bool takesOff = isPowder ? item == 0 : isMarked;
    choiceOf(category) = takesOff ? kNoChoice : item;
    showChoice(category);
    if (takesOff) return true;

    praiseNowAndThen();
    addParticle(this, makeup_[category]->position());
    return true;
}

void MakeupView::praiseNowAndThen() {
    if (!isBusy() && rng().below(3) == 1) praiseIfIdle(this, Praise::Makeup, 2s);
}

// Her eyes follow the first finger that moves, until it lifts.
void MakeupView::onTouchesMoved(const Touch& touch) {
    if (!gaze_.mayAct(touch)) return;
    gaze_.take(touch);
    makeup_[kLenses]->setPosition(kLensRest + (face_->toLocal(touch.location) - kLensRest) * kLensFollow);
}

void MakeupView::onTouchesEnded(const Touch& touch) {
    if (gaze_.letsGo(touch)) makeup_[kLenses]->setPosition(kLensRest);
    CategoryScene::onTouchesEnded(touch);
}

}  // namespace wedding
