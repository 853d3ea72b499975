/*
 * Lets fingers rub haldi onto five areas of the bride and celebrates once all of them have been
 * rubbed. Each area pairs a hidden picture, used to test where the finger is, with a painter at
 * the same place that holds the paint. onTouchesMoved() marks the areas and shuts her eyes while a
 * finger is on her face; onTouchesEnded() lets her blink again and checks whether the work is
 * complete.
 */
#include "scenes/henna/haldi_applying_view.h"

#include <algorithm>

#include "kit/scene_kit.h"
#include "scenes/henna/zigzag_hint.h"

namespace wedding {
namespace {

struct AreaLayout {
    std::string_view file;
    Point position;
};

constexpr AreaLayout kAreas[] = {
    {"Haldi_Used_1_1.png", {510, 650}}, {"Haldi_Used_1_2.png", {447, 493}}, {"Haldi_Used_1_3.png", {570, 495}},
    {"Haldi_Used_1_4.png", {536, 273}}, {"Haldi_Used_1_5.png", {482, 275}},
};

constexpr Zigzag kHint[] = {
    {{534, 618}, 2, {40, -10}, {-40, -10}},
    {{454, 484}, 6, {30, -10}, {-20, -10}},
    {{657, 491}, 6, {-30, -10}, {20, -10}},
    {{530, 267}, 8, {50, -10}, {-50, -10}},
};

/// She keeps her eyes shut while a finger rubs here.
constexpr Rect kFace = Rect::from({477, 621}, {100, 120});
constexpr int kPaintZ = 2;

}  // namespace

void HaldiApplyingView::build() {
    // The press takes 0.3 s there and 0.2 s back, so the button leaves at 0.5 s, just as it ends.
    constexpr Press press{.scale = 0.8f, .there = 0.3s, .back = 0.2s, .leavesAfter = 0.5s};
    addLevelButton({.position = {60 - I5_Width, 698}, .z = 10, .press = press});
    addPreviousButton({.position = {160 - I5_Width, 708}, .z = 10, .press = kSoftPress});
    addNextButton({.position = {964 + I5_Width, 708}, .z = 10});

    createBackground(this, "Haldi_BG_Ipad.png");
    asScenery(createSprite(this, "Haldi_Leg_Back.png", {503, 138}));
    asScenery(createSprite(this, "Haldi_Chair.png", {503, 324}));
    addBowl();
    createCharacter();
    hint_ = zigzagHint(this, kHint, 100);
    PlayVocal(this, 1s, "Apply haldi on the brides body.mp3");
}

void HaldiApplyingView::addBowl() {
    // The haldi is rubbed on with a bare finger: the bowl, like her chair, is where a hand may rest.
    Sprite* bowl = asScenery(createSprite(this, "Haldi_Bowl_22.png", {208, 189}));
    asScenery(createSprite(bowl, "Haldi_Bowl_11.png", {110, 26}, -1));
    asScenery(createSprite(bowl, "Haldi_Bowl_33.png", {120, 57}));
    Sprite* leaves = asScenery(createSprite(bowl, "Haldi_Bowl_55.png", {80, 82}));
    asScenery(createSprite(leaves, "Haldi_Bowl_44.png", {51, 25}, -1));
    asScenery(createSprite(bowl, "Haldi_Bowl_66.png", {108, 71}));
}

void HaldiApplyingView::createCharacter() {
    createSprite(this, "Haldi_Character_1.png", {509, 682});
    createSprite(this, "Haldi_Character_2.png", {510, 681});
    createSprite(this, "Haldi_Character_3.png", {528, 437});
    for (const auto& [file, position] : kAreas) {
        areas_.push_back({.picture = asHiddenArea(createSprite(this, file, position, kPaintZ))});
        areas_.back().picture->setVisible(false);
    }
    // Picture and painter must share index, file and position: the finger is tested against the
    // one and the paint is read from the other.
    for (std::size_t area = 0; area < areas_.size(); ++area) {
        const auto& [file, position] = kAreas[area];
        areas_[area].painter = addPainter(this, file, position, kPaintZ, ZoSpriteFloodFillMahendi::kHaldiView, 0.5f);
    }

    createSprite(this, "Haldi_Character_4.png", {510, 696});
    openEyes_ = createSprite(this, "Haldi_Character_5.png", {512, 682});
    createSprite(this, "Haldi_Character_7.png", {509, 648});
    closedEyes_ = createSprite(this, "Haldi_EB.png", {511, 681}, kPaintZ);
    StartEyeBlink();
    createSprite(this, "Haldi_Character_8.png", {514, 669}, kPaintZ);
}

void HaldiApplyingView::onTouchesMoved(const Touch& touch) {
    // The loop does not stop at the first hit, so where areas overlap a finger counts for each.
    // Once set, rubbed stays true.
    for (Area& area : areas_) {
        if (!isTouched(area.picture)) continue;
        // The painters have had this move first, as they lie above the layer.
        area.rubbed = area.rubbed || area.painter->hasPaint();
        hint_->setVisible(false);
    }

    // Her eyes answer the finger that rubs her face, and no other.
    if (!face_.mayAct(touch)) return;
    if (!kFace.contains(touchPoint())) {
        face_.release(touch);
        if (!isBlinking()) StartEyeBlink();
    } else {
        face_.take(touch);
        // Shut already, by an earlier move or by a blink. In a blink the loop opens them again
        // within 0.4 s, and the next move on the face then stops the loop and shuts them.
        if (closedEyes_->isVisible()) return;
        closedEyes_->stopAllActions();
        setEyesShut(true);
    }
}

void HaldiApplyingView::onTouchesEnded(const Touch& touch) {
    if (face_.letsGo(touch) && !isBlinking()) StartEyeBlink();
    // firstTime() is asked second, so done_ is not used up while an area is still bare, and later
    // touches do not celebrate again.
    if (!std::ranges::all_of(areas_, &Area::rubbed) || !firstTime(done_)) return;
    addLevelCompletedParticle(this);
    pulseForever(levelButton(), 0.9f, 0.3s, 0.3s);
}

void HaldiApplyingView::StartEyeBlink() {
    // Ends a loop that may still run, so that two never work the same eyes. It may have stopped
    // with them shut, so they are opened next.
    closedEyes_->stopAllActions();
    setEyesShut(false);
    // One round takes 3.4 s: open for 3, shut for 0.4.
    closedEyes_->run(forever(
        sequence(wait(3s), call([this] { setEyesShut(true); }), wait(0.4s), call([this] { setEyesShut(false); }))));
}

void HaldiApplyingView::setEyesShut(bool shut) {
    closedEyes_->setVisible(shut);
    openEyes_->setVisible(!shut);
}

}  // namespace wedding
