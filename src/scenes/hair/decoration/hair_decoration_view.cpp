/*
 * Lets the child spray hair colour and add stickers, and leads on to the next scene through the
 * done button. A new touch is offered in turn to the leaving buttons, the stickers' close and
 * delete controls, the panels and the stickers, and reaches the spray only if none of them takes
 * it. Picking an icon either sets the spray's colour or adds a sticker, and marks the category as
 * used. While a sticker is carried the controls are out of sight, and ToolTouchEnd() brings them
 * back.
 */
#include "scenes/hair/decoration/hair_decoration_view.h"

#include "bridge/demo_class.h"
#include "kit/scene_kit.h"

namespace wedding {
namespace {

constexpr std::string_view kIdleLines[] = {
    "Everything is so nice, help her to choose one.mp3",
    "Latest collection is so good. pick a nice one for her.mp3",
    "We have so many varieties, she can't wait to try it.mp3",
    "Without accessories,dress up is incomplete,come back_.mp3",
    "Wow! what a collection! Help her to select one.mp3",
};

/// The colours have no line.
constexpr std::string_view kCategoryLines[kHairCategories] = {
    {},
    "Select some flowery accessories.mp3",
    "Select some trendy pins.mp3",
    "Pick some traditional accessories.mp3",
};

constexpr std::string_view kPraise[] = {
    "amazing.mp3", "favourite.mp3", "very unique.mp3", "stylish.mp3", "superb.mp3", "pretty.mp3",
};
// Twice the number of praise lines, which gives the one time in two; a longer or shorter list
// needs this changed with it.
constexpr int kPraiseDraws = 12;

constexpr float kButtonY = kDesignSize.height - 70;
constexpr int kDeleteZ = 700, kStickerHintZ = 10;

}  // namespace

HairDecorationView::HairDecorationView()
    : HairScene({"hair styles are incomplete.mp3", kIdleLines}), style_(state().WhichHairStyle) {}

void HairDecorationView::build() {
    addHelpers();
    toLevels_ = asControl(createSprite(this, kLevelButtonImage, 180 - kHairMargin, kButtonY, kButtonZ));
    done_ = asControl(createSprite(this, "SettingDone.png", 280 - kHairMargin, kButtonY, kButtonZ));
    openSalon();
    addBride();
    panels_.emplace(this);
    delete_ = asControl(createSprite(this, "HS_Delete.png", 970.5f + kHairMargin, 163.61f, kDeleteZ));
    // Only shows how two fingers turn a sticker.
    stickerHint_ = asScenery(createSprite(this, "StickerHint.png", 964.52f + kHairMargin, 448.86f, kStickerHintZ));
    spray_.emplace(this, particles(), style_);
    scheduleUpdate();
    // There are no stickers yet, so this hides the hint and the delete button at once instead of
    // leaving them up until the first frame.
    update(0s);
}

void HairDecorationView::addBride() {
    Node* shade = add<ColorLayer>(Color{0, 0, 0, 100});
    shade->setSize({kDesignSize.width, 100});
    // Or the squeeze would leave it short of the screen's edges.
    shade->setScaleX(1 / kSqueeze);
    // Her hair is dressed, and a hand may rest on the rest of her.
    asScenery(createSprite(add<Layer>(), kBodyImage, 506, 276))->setScaleX(0.97f);
}

void HairDecorationView::update(Seconds /*elapsed*/) {
    for (Sprite* aid : {stickerHint_, delete_}) aid->setVisible(!stickers_.isEmpty());
}

void HairDecorationView::onAllTouchesBegan(std::span<const Touch> touches) {
    restartIdleTime();
    if (isLocked() || tapToLeave(toLevels_) || tapDone()) return;
    stickers_.join(touches.front(), touchPoint());
    // tapDelete() must run before deleting is switched off below, or its toggle would find the
    // mode off each time and could only switch it on.
    if (stickers_.closeAt(touchPoint()) || tapDelete()) return;
    stickers_.setDeleting(false);
    // A finger on a sticker that it may not take, since another is held, sprays nothing either.
    if (tapPanels(touches.front().location) || pickUpSticker(touches.front()) || stickers_.liesAt(touchPoint())) return;
    sprayHair();
}

void HairDecorationView::onAllTouchesMoved(std::span<const Touch> touches) {
    suspendIdleTime();
    if (!isLocked()) stickers_.follow(touches);
}

void HairDecorationView::onAllTouchesEnded(std::span<const Touch> touches) {
    restartIdleTime();
    // Another finger's lift leaves the sticker in hand and the controls out of the way.
    if (!isLocked() && stickers_.isLetGoBy(touches.front())) ToolTouchEnd();
}

bool HairDecorationView::tapDone() {
    if (!isTouched(done_)) return false;
    // Stops the repeated CheckDone and any waiting ShowIndication, so the hint hidden next is not
    // brought back by the timer.
    unscheduleAll();
    hints()->HideHint();
    audio().stopAllEffects();
    pressToLeave(done_, 1.1f);
    finish(2.5s, [this] {
        for (Sprite* control : {delete_, done_, toLevels_}) park(control);
        delete_->setVisible(false);
    });
    return true;
}

bool HairDecorationView::tapDelete() {
    if (!delete_->isVisible() || !isTouched(delete_)) return false;
    TapSound();
    stickers_.setDeleting(!stickers_.isDeleting());
    return true;
}

// Only an arrow uses the touch up; after a tab, category or icon it still goes on to the stickers
// and the spray. A tap that brings in the items sets the categories sliding, so the item tab and
// icon tests that follow ignore the same touch.
bool HairDecorationView::tapPanels(Point touch) {
    panels_->tapCategoryTab(touch);
    if (panels_->tapCategory(touch) && panels_->category() != kHairColors) say(kCategoryLines[panels_->category()]);
    panels_->tapItemTab(touch);
    if (panels_->tapArrow(touch)) return true;
    if (const auto icon = panels_->tapIcon(touch)) choose(*icon);
    return false;
}

// Only a chosen icon marks a category as used; opening the category is not enough. The old hint is
// hidden before ShowIndication() may put up a new one, as the other order would take that one
// away.
void HairDecorationView::choose(int icon) {
    const HairCategory category = panels_->category();
    used_.set(category);
    schedule("CheckDone", 0s, [this] { CheckDone(); });
    hints()->HideHint();
    HoldTouchOff(0.5s);
    if (category == kHairColors) {
        ShowIndication();
        spray_->chooseColor(icon);
    } else {
        StickerAppreciation();
        stickers_.add(category, icon);
    }
}

bool HairDecorationView::pickUpSticker(const Touch& touch) {
    if (!stickers_.pickUpAt(touchPoint(), panels_->category() == kHairPins, touch)) return false;
    // A second finger is needed to turn the sticker, so more than one touch has to be let through
    // from here.
    demoClass::setMultiTouchOn(true);
    showControls(false);
    TapSound();
    return true;
}

// A touch that misses the hair leaves the hint as it is. After a spray the hand is due back in 5
// seconds.
void HairDecorationView::sprayHair() {
    if (panels_->category() != kHairColors || !spray_->sprayAt(touchPoint())) return;
    hints()->HideHint();
    scheduleOnce("ShowIndication", 5s, [this] { ShowIndication(); });
}

void HairDecorationView::showControls(bool shown) {
    for (Sprite* button : {done_, toLevels_}) button->setVisible(shown);
    // These two fade by opacity because update() sets their visibility every frame and would undo
    // a setVisible() here.
    for (Sprite* aid : {stickerHint_, delete_}) aid->setOpacity(shown ? 255 : 0);
}

// The category is checked when the hand is due, since the child may have left the colours during
// the 5 seconds.
void HairDecorationView::ShowIndication() {
    if (panels_->category() == kHairColors) hints()->ShowTapHintHand({514, 543}, 0, 0.02s);
}

void HairDecorationView::StickerAppreciation() {
    maybePraise(kPraise, kPraiseDraws);
}

void HairDecorationView::CheckDone() {
    // The order matters: firstTime() is asked only when every category is used, so its one chance
    // is not spent too early. CheckDone() can therefore run repeatedly and start the pulse once.
    if (used_.all() && firstTime(donePulses_)) ScaleInOutEffect(done_);
}

void HairDecorationView::ToolTouchEnd() {
    showControls(true);
    // The style's record decides from the last touch point whether a pin can hold there, and
    // release() gets the answer.
    stickers_.release(styleRecord(style_).takesPinAt(touchPoint()));
}

}  // namespace wedding
