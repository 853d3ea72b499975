/*
 * Lets the child paint a henna design on a limb, darken it with cotton and dry it with a dryer.
 * Choosing a design or picking up a tool loads the matching layer into the painter and allows
 * drawing; putting the tool down forbids it again. While inHand_ is set, the panel and the tool
 * buttons are ignored, and the finger that took the tool carries it. limb_ supplies the pictures,
 * places and spoken lines, so the code is not tied to one limb. Lifting a finger also checks
 * whether the level is complete.
 */
#include "scenes/henna/henna_scene.h"

#include "kit/hint_animation.h"
#include "kit/scene_kit.h"

namespace wedding {
namespace {

using Painter = ZoSpriteFloodFillMahendi;

constexpr int kDesigns = 25;
constexpr int kWiggleTag = 1;
/// The cotton ball rides above the finger, where the child can see it work.
constexpr Point kCottonLift{0, 50};
constexpr float kDryerLeftmost = 463;
constexpr Point kDryerNozzle{5, 554};

}  // namespace

void HennaScene::build() {
    createBackground(this, fmt::format("{}Mehandi_Bg_Ipad.png", limb_.prefix));
    addNavButtons();
    body_ = createSprite(this, limb_.picture, limb_.position);
    if (limb_.nails) createSprite(this, "HandMehandi_Nail.png", *limb_.nails, 3);
    // Kept for its box alone: onTouchesMoved uses it to tell that a finger has reached the design.
    reference_ = asHiddenArea(createSprite(this, designFile(Painter::kFresh), limb_.position, 1));
    reference_->setVisible(false);
    painter_ = addPainter(this, designFile(Painter::kFresh), limb_.position, 1, Painter::kHennaView, 0.5f);

    cotton_ = addTool(limb_.cottonButton, "HandMehandi_cottonPanel.png");
    dryer_ = addTool(limb_.dryerButton, "HandMehandi_DryerPanel.png");
    createLeftPanel();
    carried_ = createSprite(this, "", Point{0, 0}, 100);
    hint_ = zigzagHint(this, {&limb_.hint, 1}, 10);
    PlayVocal(this, 1s, std::string(limb_.openingLine));
}

void HennaScene::addNavButtons() {
    addLevelButton({.position = {860 + I5_Width, 710}, .z = 3, .stopsActions = true});
    addNextButton({.position = {960 + I5_Width, 723}, .z = 3, .stopsActions = true});
    addPreviousButton({.position = {170 - I5_Width, 723}, .z = 10, .stopsActions = true});
}

HennaScene::Tool HennaScene::addTool(Point position, std::string_view picture) {
    Sprite* button = createSprite(this, "HandMehandi_buttonBack.png", position, 2);
    return {button, createSprite(button, picture, button->size().center())};
}

void HennaScene::createLeftPanel() {
    PanelLayout layout{.picture = "HandMehandi_Panel.png",
                       .picturePosition = {75, 381},
                       .nextArrow = {61, 105},
                       .previousArrow = {61, 660},
                       .slots = {{65, 503}, {65, 323}, {65, 146}},
                       .z = 3,
                       .foldedScale = {1, 0},
                       .arrowSound = limb_.arrowSound};
    panel_ = addChild(makeNode<PagedPanel>(std::move(layout)), 5);
    panel_->setPosition({-I5_Width, 50});
    // Entries go in by picture number, because designFile turns index i into design i + 1: the
    // third thumbnail, index 2, loads design 3.
    for (int number = 1; number <= kDesigns; ++number)
        panel_->addEntryOrGap(fmt::format("{}Mehandi_PanelMehandi_{}.png", limb_.prefix, number));
    startWiggle();
}

bool HennaScene::onTouchesBegan(const Touch& touch) {
    if (tapNavButtons()) return false;
    // While one finger works with a tool, the others paint with it too, and choose nothing.
    if (inHand_) return true;
    if (tapPanel(touch.location)) return false;
    if (isTouched(cotton_.button)) {
        pickCotton(touch);
    } else if (isTouched(dryer_.button)) {
        pickDryer(touch);
    }
    return true;
}

void HennaScene::onTouchesMoved(const Touch& touch) {
    if (inHand_ && toolFinger_.isHolding(touch)) carryTool();
    if (isTouched(reference_)) designStarted_ = true;
    if (!isTouched(body_)) return;

    // Covers painting while lastTool_ is null. Picking up a tool hides the buttons in pick
    // instead.
    if (!lastTool_) setNavButtonsVisible(false);
    dismissHint(hint_);
}

void HennaScene::onTouchesEnded(const Touch& touch) {
    setNavButtonsVisible(true);
    // Its own finger may have lifted while the scene was not listening.
    if (inHand_ && toolFinger_.letsGo(touch)) putToolDown();
    completeIfDone();
}

bool HennaScene::tapPanel(Point touch) {
    if (panel_->tapArrows(touch)) {
        // A page turn can change whether the chosen thumbnail is there to wiggle, so the wiggle is
        // set up anew.
        startWiggle();
        return true;
    }
    // While a page turns, a thumbnail that folds away still answers.
    for (const int index : panel_->entriesAt(touch)) {
        if (!panel_->isIdle(index)) continue;
        chooseDesign(index);
        return true;
    }
    return false;
}

void HennaScene::chooseDesign(int index) {
    TapButtonSound();
    painter_->canDraw = true;
    if (firstTime(designStarted_)) PlayVocal(this, 1s, std::string(limb_.choiceLine));
    // Must come before design_ changes, since the thumbnail is looked up by it; otherwise the old
    // one would wiggle on.
    stopWiggle();
    if (limb_.choiceStartsAfresh) lastTool_ = nullptr;
    // Choosing the present design again skips the clearing. Either way the painter goes back to
    // the fresh layer, whose file name is built from the design_ set here.
    if (std::exchange(design_, index) != index) {
        if (limb_.choiceStartsAfresh) panel_->press(index);
        painter_->ClearTexture();
    }
    painter_->Change_Texture(designFile(Painter::kFresh), Painter::kFresh);
    startWiggle();
}

// The turns cancel out, -3 + 6 - 3 = 0, so the thumbnail does not drift however long it loops. A
// wiggle already running is stopped first, or the two would add up.
void HennaScene::startWiggle() {
    stopWiggle();
    if (Sprite* thumbnail = panel_->entry(design_))
        thumbnail->run(forever(sequence(rotateBy(-3, 0.3s), rotateBy(6, 0.6s), rotateBy(-3, 0.3s))).tagged(kWiggleTag));
}

void HennaScene::stopWiggle() {
    Sprite* thumbnail = panel_->entry(design_);
    if (!thumbnail) return;
    thumbnail->stopAction(kWiggleTag);
    // A swing cut short leaves a tilt, and as the wiggle turns by relative steps, the next one
    // would swing around that tilt.
    thumbnail->setRotation(0);
}

// Both numbers count from 1 in the file names: layer 0 and design_ 4 give "_Mehandi_1_5.png" after
// the prefix.
std::string HennaScene::designFile(int layer) const {
    return fmt::format("{}_Mehandi_{}_{}.png", limb_.prefix, layer + 1, design_ + 1);
}

void HennaScene::pickCotton(const Touch& touch) {
    pick(cotton_, touch, Painter::kDarkened, "apply the liqued to make mahendi dark.mp3");
    holdUp("HandMehandi_cottonuse.png", {0.5f, 0.5f});
}

void HennaScene::pickDryer(const Touch& touch) {
    pick(dryer_, touch, Painter::kDried, "dry the mahendi.mp3");
    // Loops until putToolDown stops it by this id.
    state().TagSFX = audio().playEffect("hair dryer.mp3", true);
    holdUp("HandMehandi_Dryerused.png", {0.15f, 0.85f});
    // Hangs on the carried picture, so the air moves with the dryer and goes when putToolDown
    // removes the children.
    AddParticle(carried_, "Dryer.plist", kDryerNozzle, false, false, -1);
}

// The tool must be the member cotton_ or dryer_ itself, not a copy, as its address is kept in
// inHand_ and compared later. It counts as used from the moment it is picked up; completeIfDone
// asks no more of it.
void HennaScene::pick(Tool& tool, const Touch& touch, int layer, std::string_view firstLine) {
    if (firstTime(tool.used)) PlayVocal(this, 1s, std::string(firstLine));
    TapButtonSound();
    setNavButtonsVisible(false);
    stopWiggle();
    painter_->Change_Texture(designFile(layer), layer);
    painter_->canDraw = true;
    tool.picture->setVisible(false);
    lastTool_ = inHand_ = &tool;
    toolFinger_.take(touch);
}

void HennaScene::holdUp(std::string_view picture, Point anchor) {
    carried_->setImage(picture);
    carried_->setAnchor(anchor);
    carried_->setPosition(touchPoint());
}

// The dryer halts, height included, while the finger is at x 463 or less: moving from 470 to 460
// leaves it at 470. The cotton has no such limit.
void HennaScene::carryTool() {
    if (inHand_ == &cotton_) {
        carried_->setPosition(touchPoint() + kCottonLift);
    } else if (touchPoint().x > kDryerLeftmost) {
        carried_->setPosition(touchPoint());
    }
}

void HennaScene::putToolDown() {
    // From here on a finger paints nothing until a design or a tool is chosen again.
    painter_->canDraw = false;
    park(carried_);
    carried_->removeAllChildren();
    inHand_->picture->setVisible(true);
    // Cleared last, since the line above still needs the tool. The exchange hands back the old
    // pointer, so the sound is stopped for the dryer alone.
    if (std::exchange(inHand_, nullptr) == &dryer_) audio().stopEffect(state().TagSFX);
}

void HennaScene::completeIfDone() {
    // firstTime(done_) stands last, so it is not reached until the design is started and both
    // tools are used; asked earlier, it would spend the one celebration too soon.
    if (!designStarted_ || !cotton_.used || !dryer_.used || !firstTime(done_)) return;
    addLevelCompletedParticle(this);
    pulseForever(levelButton(), 0.89f, 0.3s, 0.3s);
    PlayVocal(this, 1s, std::string(limb_.praiseLine));
}

}  // namespace wedding
