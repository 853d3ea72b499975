/*
 * Lets the child dress a doli by tapping four thumbnails, each of which steps one layer through
 * its pictures. build sets up the buttons, the doli with its bride, and the panel. A tap goes
 * through onTouchesBegan to choose, which marks the category as used; the base class checks for
 * completion when the finger lifts, and calls celebrate. Thumbnails, layers and kCategories share
 * one index, so their orders must agree.
 */
#include "scenes/story/dolli_decoration.h"

#include "kit/scene_kit.h"
#include "kit/skeleton/skeletons.h"
#include "scenes/story/variant_cycle.h"
#include "screens/popups/open_popup.h"
#include "screens/popups/sequel_popup.h"

namespace wedding {
namespace {

/// The empty line only cuts off the one that is being said.
constexpr CategoryLayout kCategories[] = {
    {565, "Dolli_Used_1_1.png", {602, 133}, ""},
    {439, "Dolli_Used_2_4.png", {630, 417}, "Choose colourful curtains.mp3"},
    {315, "Dolli_Used_3_2.png", {570, 414}, "Pick some beautiful flowers.mp3"},
    {189, "Dolli_Used_4_1.png", {558, 524}, "choose some sparking lights.mp3"},
};

// The only layer that shows from the start. The others appear when their thumbnail is first
// tapped.
constexpr int kCurtains = 1;

}  // namespace

void DolliDecoration::build() {
    createBackground(this, "DD_Bg_Ipad.png");
    addButtons();
    addDoli();
    addPanel();
    PlayVocal(this, 1s, "select a royal doli.mp3");
}

void DolliDecoration::addButtons() {
    addLevelButton({.position = {60 - I5_Width, 705}, .z = 3, .stopsActions = true});
    addPreviousButton({.position = {160 - I5_Width, 723}, .z = 10, .press = kSoftPress});
    // No level follows this one.
    addNextButton({.position = {kDesignSize.width - 60 + I5_Width, 723},
                   .z = 3,
                   .stopsActions = true,
                   .inputOff = InputOff::Nothing,
                   .onTap = [this] { openSequelPopup(); },
                   .press = kQuickPress,
                   .levelStep = 0,
                   .leave = [] {}})
        ->setScale(0);
}

void DolliDecoration::addDoli() {
    // The doli and the bride change only at the panel's thumbnails.
    asScenery(createSprite(this, "Dolli_Part_1.png", {611, 165}));
    asScenery(createSprite(this, "Dolli_Part_2.png", {308, 265}));
    asScenery(createSprite(this, "Dolli_Part_3.png", {789, 289}));
    asScenery(createSprite(this, "Dolli_Part_4.png", {591, 417}));
    bride_ = asScenery(addSkeleton(this, "doli &girl doli", {594, 181}));
    // Played once and not looped, so that it comes to an end and the rounds from RandomAnimation
    // can follow.
    bride_->setAnimation(kSceneTrack, "Idle", false);
    keepAnimating(bride_, [this] { RandomAnimation(); });
    asScenery(createSprite(this, "Dolli_Part_5.png", {345, 222}, 2));
    asScenery(createSprite(this, "Dolli_Part_6.png", {862, 249}, 2));

    for (int category = 0; category < kCategoryCount; ++category) {
        const CategoryLayout& layout = kCategories[category];
        // The start image also gives a hidden layer its picture and its place before the first
        // tap.
        layers_[category] = asScenery(createSprite(this, layout.startImage, layout.position));
        layers_[category]->setVisible(category == kCurtains);
    }
}

void DolliDecoration::addPanel() {
    asScenery(createSprite(this, "DolliPanel.png", {75 - I5_Width, 384}));
    for (int category = 0; category < kCategoryCount; ++category) {
        // Categories count from 0 but the files from 1, so the curtains, category 1, have
        // "Dolli_PanelThumb_2.png".
        const std::string file = fmt::format("Dolli_PanelThumb_{}.png", category + 1);
        thumbnails_[category] = asControl(createSprite(this, file, {64 - I5_Width, kCategories[category].thumbnailY}));
    }
}

// Begins and ends with "Idle", so that one round runs into the next without a jump.
void DolliDecoration::RandomAnimation() {
    queueAnimations(bride_, {"Idle", "Idle_EB", "Idle"});
}

bool DolliDecoration::onTouchesBegan(const Touch& /*touch*/) {
    // The buttons come first, so a tap that one of them takes doesn't change the doli as well.
    if (tapNavButtons()) return false;
    for (int category = 0; category < kCategoryCount; ++category)
        if (isTouched(thumbnails_[category])) choose(category);
    return true;
}

void DolliDecoration::choose(int category) {
    // Comes before the praise further down, so that a category's own line is asked for first.
    introduce(category, 0.3s, kCategories[category].voice);
    TapButtonSound();
    TapEffect(thumbnails_[category]);
    // Must happen while the touch is still going on: the check in onTouchesEnded then sees it, and
    // the fourth category to be used sets off the celebration when that same finger lifts.
    markUsed(category);
    praiseIfIdle(this, Praise::Doli, 3s);

    // Only the braces are filled in here. The %d is left for VariantCycle, which puts in the
    // number of the picture: category 2 gives "Dolli_Used_3_%d.png".
    const std::string files = fmt::format("Dolli_Used_{}_%d.png", category + 1);
    VariantCycle(thumbnails_[category], {{layers_[category], files}}).advanceAndShow();
    burstOn(layers_[category]);
}

// Runs in place of leaving the scene, as the button has a levelStep of 0 and a leave that does
// nothing. The button's own animation is stopped so that it doesn't go on under the popup.
void DolliDecoration::openSequelPopup() {
    nextButton()->stopAllActions();
    openPopup<Part2PopupBox>(this, 1000);
}

// Pulses the level button because that is the way out once the doli is done.
void DolliDecoration::celebrate() {
    pulseForever(levelButton(), 0.9f, 0.3s, 0.5s);
    PlayVocal(this, 1s, "wow! Doli looks so unique, thank you so much.mp3");
}

}  // namespace wedding
