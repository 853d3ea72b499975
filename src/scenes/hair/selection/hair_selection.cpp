/*
 * Shows the hair styles on turning cards and opens the board of the one tapped. page_ alone says
 * which styles are on show: styleIn() derives a slot's style from it, for pictures and taps alike.
 * A touch that passes the guard restarts the idle time and goes to the first control it hits.
 * Choosing a style or leaving for the levels sets the guard for good before the delayed change of
 * scene.
 */
#include "scenes/hair/selection/hair_selection.h"

#include "bridge/demo_class.h"
#include "engine/scene/director.h"
#include "kit/scene_kit.h"
#include "scenes/hair/boards/hair_designs.h"

namespace wedding {
namespace {

constexpr std::string_view kIdleLines[] = {"hey come back where are you_.mp3", "hey where are you_.mp3"};
constexpr std::string_view kArrowImage = "hairselection_btn_next.png";

constexpr Point kSlotPositions[] = {{315, 572}, {699, 572}, {318, 276}, {699, 276}};
// Pages count from 0: ten styles at four a page fill pages 0 and 1 and half of page 2.
constexpr int kLastPage = 2;
constexpr int kBurstZ = 100;

constexpr Seconds kHalfFlip = 0.5s;
constexpr Point kEdgeOn{0, 1};

std::string thumbnailOf(int style) {
    return fmt::format("hairselection_{}.png", style);
}

/// Turns the slot over like a card, to show a style. For a style that does not exist it folds away.
void flip(Sprite* slot, int style) {
    const bool exists = style <= kHairStyles;
    const auto showStyle = [=] {
        if (exists) slot->setImage(thumbnailOf(style));
    };
    // The picture changes at half time, when the card has no width, so the swap is not seen. For
    // style 11 the old picture stays and the second half shrinks the slot to 0; paging back
    // unfolds it with a new one.
    slot->run(sequence(scaleTo(kEdgeOn, kHalfFlip), call(showStyle), scaleTo(exists ? 1 : 0, kHalfFlip)));
}

void press(Sprite* button) {
    TapSound();
    button->setColor(kChosenGrey);
    button->run(tintTo(kWhite, 0.2s));
}

NavButton toIntroduction(Point position) {
    return {.position = position,
            .sound = kPickSound,
            .inputOff = InputOff::Everything,
            .press = {1.1f, 0.5s, 0.5s},
            .leave = [] { goToIntroduction(); }};
}

}  // namespace

HairSelection::HairSelection()
    : HairScene({"Select a trendy hair style.mp3", kIdleLines},
                {.reportPrefix = kReportPrefix, .keyDelay = 2s, .hidesPromotions = false}) {}

void HairSelection::build() {
    openSalon()->setScaleX(1.3f);
    createBackground(this, "phase6_blacktransperent.png");
    addButtons();
    for (int slot = 0; slot < kSlots; ++slot)
        slots_[slot] = asControl(createSprite(this, thumbnailOf(styleIn(slot)), kSlotPositions[slot]));
}

void HairSelection::addButtons() {
    forward_ = asControl(createSprite(this, kArrowImage, {954, 420}));
    backward_ = asControl(createSprite(this, kArrowImage, {70, 420}));
    backward_->setFlippedX(true);
    backward_->setScale(0);
    toLevels_ = asControl(createSprite(this, kLevelButtonImage, {72 - kHairMargin, 702}));
    addPreviousButton(toIntroduction({72 - kHairMargin, 600}));
    addNextButton(toIntroduction({950 + kHairMargin, 702}));
}

bool HairSelection::onTouchesBegan(const Touch& /*touch*/) {
    if (isGuarded()) return true;
    restartIdleTime();
    pressWhatIsTouched();
    return true;
}

void HairSelection::onTouchesMoved(const Touch& /*touch*/) {
    if (!isGuarded()) suspendIdleTime();
}

void HairSelection::onTouchesEnded(const Touch& /*touch*/) {
    if (!isGuarded()) restartIdleTime();
}

void HairSelection::pressWhatIsTouched() {
    if (isTouched(forward_)) return turnPage(forward_, 1);
    if (isTouched(backward_)) return turnPage(backward_, -1);
    if (tapNavButtons()) return;
    // On the last page slots 2 and 3 stand for styles 11 and 12. The test on the number keeps them
    // from being chosen, even while they are still folding away.
    for (int slot = 0; slot < kSlots; ++slot)
        if (styleIn(slot) <= kHairStyles && isTouched(slots_[slot])) return choose(slot);
    if (isTouched(toLevels_)) leave();
}

void HairSelection::turnPage(Sprite* arrow, int step) {
    press(arrow);
    // Changed before the slots flip, as styleIn() reads it. Nothing clamps it here: the arrow that
    // would lead past either end is scaled to 0, which keeps page_ between 0 and 2.
    page_ += step;
    backward_->setScale(page_ > 0 ? 1 : 0);
    forward_->setScale(page_ < kLastPage ? 1 : 0);
    for (int slot = 0; slot < kSlots; ++slot) flip(slots_[slot], styleIn(slot));
}

void HairSelection::choose(int slot) {
    guardForGood();
    Sprite* thumbnail = slots_[slot];
    thumbnail->addChild(makeNode<ParticleSetup>(), kBurstZ)
        ->ResetParticle(false, thumbnail->size().center(), 0s, 1, true);
    demoClass::ZovraPromotion_HideMoreButton();
    // The style is taken now, by value, and stored in state() before the board is created.
    thumbnail->runAfter(1s, [style = styleIn(slot)] {
        state().WhichHairStyle = style;
        director().replaceScene(createBoardScene(style), roundFade(0.5s));
    });
}

void HairSelection::leave() {
    guardForGood();
    press(toLevels_);
    toLevels_->runAfter(1s, goToLevelScreen);
}

}  // namespace wedding
