/*
 * Runs the mixing table from the first bottle to the filled spray. A touch picks a bottle or the
 * ladle, dragging it to the bowl starts a pour or the stirring, and timed actions do the rest. The
 * third pour brings in the ladle, and the ladle's arrival at the bowl starts the final sequence,
 * which ends in ViewZoomInAtPoint. The close button leads there too. Two locks keep touches out
 * while something moves, and mix_ carries the colour from the pours to the salon.
 */
#include "scenes/salon/spray/spray_popup.h"

#include <algorithm>

#include "bridge/demo_class.h"
#include "engine/input/input.h"
#include "kit/scene_kit.h"
#include "scenes/salon/parlour/phase8.h"

namespace wedding {
namespace {

constexpr Point kBowl{440, 255};
constexpr Point kSprayBottle{660, 260};
constexpr Point kLadleRest{365, 404};
constexpr Point kAboveBowl{490, 520};

/// Each channel wraps round, so three colours never just add up to white.
Color wrappingSum(Color first, Color second) {
    // The cast keeps the remainder after 256: 189 + 255 = 444 becomes 188.
    const auto sum = [](int a, int b) { return static_cast<std::uint8_t>(a + b); };
    return {sum(first.r, second.r), sum(first.g, second.g), sum(first.b, second.b)};
}

}  // namespace

Spray_Popup::Spray_Popup()
    : SceneFrame({.reportPrefix = "Quillora", .squeeze = 1, .keyDelay = std::nullopt, .enablesInput = false}) {}

void Spray_Popup::init() {
    demoClass::ZovraPromotion_HideMoreButton();
    SceneFrame::init();
}

void Spray_Popup::build() {
    bottleHint_ = addChild(makeNode<HintAnimation>(), 50);
    SprayPar = addChild(makeNode<ParticleSetup>(), 50);
    addLadleHint();
    asScenery(createSprite(this, "Spary_Popup.png", {512, 419}));
    closeButton_ = asControl(createSprite(this, "Common_Close.png", {770, 660}));
    // dragged_ and pouring_ point into this vector, so no bottle may be added or removed once
    // touches arrive.
    for (int number = 1; number <= RackBottle::kCount; ++number) bottles_.emplace_back(this, number);
    for (int i = 0; i < kPoursInMix; ++i) {
        results_[i] = asScenery(createSprite(this, RackBottle::imageOf(i + 1), {387.f + 125 * i, 670}, 10));
        results_[i]->setScale(0);
    }
    addVessels();
    addLadle();
    // The popup has no size until SprayViewZoomOutAtPoint grows it.
    setScale(0);
    PlayHint();
}

void Spray_Popup::addLadleHint() {
    ladleHint_ = asScenery(createTransparentSprite(this, kHintHandImage, {375, 300}, 50));
    ladleHint_->setRotation(-40);
    // This loop runs from the start but only switches visibility. The hand stays unseen through
    // its opacity of 0, which LadleEnter raises and the first drag of the ladle sets back.
    ladleHint_->run(forever(sequence(place({375, 250}), show(), jumpTo({525, 275}, 100, 1, 1s), hide(), wait(0.3s))));
}

void Spray_Popup::addVessels() {
    // What the bottles and the ladle are carried to: nothing happens where a finger lands on them.
    asScenery(createSprite(this, "P4_Bowl_1.png", kBowl));
    bowlFront_ = asScenery(createSprite(this, "P4_Bowl_2.png", kBowl, 10));
    bowlLiquid_ = asScenery(createSprite(this, "P4_liquid-Fill_1.png", kBowl));
    Sprite* spray = asScenery(createSprite(this, "P5_BottlePaer1.png", kSprayBottle));
    lid_ = asScenery(createSprite(this, "P5_BottlePaer2.png", {580, 150}));
    fillBar_ = spray->addChild(makeNode<ProgressBar>("P5_BottlePaer3.png", ProgressBar::Fill::Upwards), -1);
    fillBar_->setPosition(spray->size().center());
}

void Spray_Popup::addLadle() {
    ladle_ = createTransparentSprite(this, "P4ladle.png", {-624, 387}, 5);
    // The ladle hangs from this point near its upper right, so that is where the finger holds it
    // and what its target positions mean.
    ladle_->setAnchor({0.75f, 0.8f});
    ladleLiquid_ = createSprite(ladle_, "P4_Spoonliquide.png", {30, 25});
    ladleLiquid_->setScale(0);
}

void Spray_Popup::PlayHint() {
    bottleHint_->OneWayHintAnimation(0.2s, {350, 470}, {425, 250}, 1'000'000, 2s);
}

void Spray_Popup::SprayViewZoomOutAtPoint(Point point) {
    // The popup rests at {0, 0}, so the point is turned into an offset from {384, 512}: a tap at
    // {484, 512} starts it 100 to the right. The offset is kept for shrinking back to the same
    // place.
    entryPoint_ = point + Point{-384, -512};
    setPosition(entryPoint_);
    run(spawn(scaleTo(1, 0.6s), moveTo({0, 0}, 0.6s)));
}

bool Spray_Popup::onTouchesBegan(const Touch& touch) {
    if (state().isSparyDone) return true;
    if (isTouched(closeButton_)) tapClose();
    if (!pickLock_ && pick()) carrier_.take(touch);
    return true;
}

void Spray_Popup::tapClose() {
    Tap_Sound();
    closeButton_->run(pulse(0.9f, 0.1s, 0.1s));
    // Once the popup is shrinking, a tap still clicks and pulses but must not start a second
    // closing.
    if (closing_) return;
    input().setEnabled(false);
    scheduleOnce("ViewZoomInAtPoint", 0.3s, [this] { ViewZoomInAtPoint(); });
}

bool Spray_Popup::pick() {
    // The ladle rests in front of a bottle, and a touch takes only one of them.
    const auto bottle = std::ranges::find_if(bottles_, [this](auto& each) { return isTouched(each.sprite()); });
    if (isTouched(ladle_)) {
        ladleHeld_ = true;
    } else if (bottle != bottles_.end()) {
        dragged_ = &*bottle;
        dragged_->lift(touchPoint());
    } else {
        return false;
    }
    Tap_Sound();
    // Nothing else can be picked until setIsTouch clears this, which happens only through
    // lockTouches after a release or a pour.
    pickLock_ = true;
    return true;
}

void Spray_Popup::onTouchesMoved(const Touch& touch) {
    if (state().isSparyDone || !carrier_.isHolding(touch)) return;
    if (dragged_) {
        dragged_->sprite()->setPosition(touchPoint());
        bottleHint_->HideHint();
        // pour clears dragged_, so later moves of the same finger no longer pull the bottle along.
        if (reachesBowl(dragged_->sprite())) pour();
    } else if (ladleHeld_) {
        ladleHint_->setOpacity(0);
        ladle_->setPosition(touchPoint());
        if (!reachesBowl(ladle_)) return;
        // From here on the touch handlers do nothing, which leaves the ladle to its actions.
        state().isSparyDone = true;
        ladleHeld_ = false;
        BottleCompleteAction();
    }
}

void Spray_Popup::onTouchesEnded(const Touch& touch) {
    // Nothing is in hand, or a pour is under way. The finger that brought the bottle may lift
    // during the pour without sending it home early.
    if (state().isSparyDone || !pickLock_ || releaseLock_) return;
    // Another finger's lift leaves the bottle or the ladle in hand.
    if ((dragged_ || ladleHeld_) && !carrier_.letsGo(touch)) return;
    pouring_ = std::exchange(dragged_, nullptr);
    if (std::exchange(ladleHeld_, false)) ladle_->run(moveTo(kLadleRest, 0.5s));
    touchEndAction();
    // The way home takes 0.5 seconds, so the lock outlasts it and nothing is picked up in
    // mid-flight.
    lockTouches(0.6s);
}

bool Spray_Popup::reachesBowl(const Node* node) const {
    return node->boundingBox().intersects(bowlFront_->boundingBox());
}

void Spray_Popup::lockTouches(Seconds time) {
    pickLock_ = releaseLock_ = true;
    scheduleOnce("setIsTouch", time, [this] { setIsTouch(); });
}

void Spray_Popup::touchEndAction() {
    if (pouring_) std::exchange(pouring_, nullptr)->goHome();
}

void Spray_Popup::pour() {
    // The stream starts after 1.2 seconds, the bottle leaves for home after 2.1 and arrives at
    // 2.6, all within the lock. Longer steps below need a longer lock.
    lockTouches(3s);
    pouring_ = std::exchange(dragged_, nullptr);
    BottleNo = pouring_->number();
    Sprite* bottle = pouring_->sprite();
    bottle->stopAllActions();
    bottle->run(sequence(moveTo({305, 300}, 0.2s), moveBy({0, 50}, 0.3s), rotateTo(90, 0.7s),
                         call([this] { LiquidePar(); }), wait(0.7s), rotateTo(0, 0.2s),
                         call([this] { touchEndAction(); })));

    // Bottles can still be poured after the third, but they add no small copy and no colour, and
    // do not call the ladle again.
    if (++pours_ > kPoursInMix) return;
    results_[pours_ - 1]->setImage(RackBottle::imageOf(BottleNo));
    results_[pours_ - 1]->run(scaleTo(0.6f, 0.3s));
    // The third colour reaches the bowl 1.85 seconds after the pour begins, just before the ladle
    // comes in.
    if (pours_ == kPoursInMix) scheduleOnce("LadleEnter", 2s, [this] { LadleEnter(); });
}

void Spray_Popup::LiquidePar() {
    playCut(this, 0.3s, "Liquid Put In Bowl.mp3", 2s);
    // pouring_ must still be set here: touchEndAction clears it 0.9 seconds later in the same
    // sequence.
    pouring_->animatePouring();
    addStream(pouring_->color(), {395, 345}, {420, 300}, 0.7s, 0.5s);
    scheduleOnce("ChangeWaterColor", 0.65s, [this] { ChangeWaterColor(); });
}

void Spray_Popup::ChangeWaterColor() {
    if (pours_ > kPoursInMix) return;
    // The mix starts at 0, so the first pour gives the bottle's own colour. Bottles 1, 2 and 3
    // give {189, 61, 247}, then {188, 44, 253}, then {249, 3, 49}.
    mix_ = wrappingSum(mix_, bottles_[BottleNo - 1].color());
    for (Sprite* liquid : std::initializer_list<Sprite*>{bowlLiquid_, ladleLiquid_, fillBar_}) liquid->setColor(mix_);
}

void Spray_Popup::addStream(Color color, Point from, Point to, Seconds flowing, Seconds moving) {
    ParticleSystem* stream = AddParticle(this, "BottalParticle.plist", from, false, true, 9);
    stream->setDuration(flowing);
    // Start and end colour are the same, so the stream keeps the colour of its liquid throughout.
    stream->setStartColor(color);
    stream->setEndColor(color);
    stream->run(moveTo(to, moving));
}

void Spray_Popup::LadleEnter() {
    ladle_->setOpacity(255);
    ladle_->run(moveTo(kLadleRest, 0.5s));
    playCut(this, 0.2s, "Stir it properly.mp3", 2s);
    // The hand waits until the ladle has reached its rest.
    ladleHint_->run(sequence(wait(0.5s), fadeIn(0s)));
}

void Spray_Popup::BottleCompleteAction() {
    const auto swing = [](Point to, float turn) { return spawn(jumpTo(to, 150, 1, 0.6s), rotateTo(turn, 0.6s)); };
    // The ladle dips at 0.7 seconds, tips over the spray at 2.3, and starts back at 3.3. The
    // actions below run on other nodes and only match through their own waits: the bar fills and
    // the ladle empties from 2.3, and the lid jumps at 3.3. A change to one time needs the others
    // changed too.
    ladle_->run(sequence(moveTo(kAboveBowl, 0.2s), moveTo({490, 410}, 0.5s), call([this] { HideLiquide(); }),
                         wait(0.5s), moveTo(kAboveBowl, 0.5s), swing({590, 490}, -50), call([this] { BottlePar(); }),
                         wait(1s), swing(kLadleRest, 0)));
    scheduleOnce("PlayVocal", 2s, [] { PlayVocal("awesome.mp3"); });
    fillBar_->run(sequence(wait(2.3s), progressFromTo(0, 100, 0.9s)));
    ladleLiquid_->run(sequence(wait(2.3s), scaleTo(0, 0.3s)));
    lid_->run(sequence(wait(3.3s), jumpTo(kSprayBottle, 100, 1, 0.6s), call([] { PlaySfx("Jar Lid Close 1.mp3"); })));
    scheduleOnce("PopupDone", 3.5s, [this] { PopupDone(); });
}

void Spray_Popup::HideLiquide() {
    ladleLiquid_->run(scaleTo(1, 0.5s));
    bowlLiquid_->run(scaleTo(0, 0.5s));
}

void Spray_Popup::BottlePar() {
    playCut(this, 0.3s, "Liquid Mixture Put In Scent bottle.mp3", 3s);
    addStream(mix_, {666, 333}, {666, 222}, 0.3s, 0.3s);
}

// This runs 3.5 seconds into the final sequence, and the popup starts to shrink a second later,
// when the lid has landed at 3.9. Input comes back after half a second, but isSparyDone still
// stops this popup from reacting.
void Spray_Popup::PopupDone() {
    scheduleOnce("ViewZoomInAtPoint", 1s, [this] { ViewZoomInAtPoint(); });
    SprayPar->ResetParticle(false, kScreenCenter, 0s, 1, true);
    input().setEnabled(false);
    scheduleOnce("Touch_Enable", 0.5s, Touch_Enable);
}

void Spray_Popup::ViewZoomInAtPoint() {
    closing_ = true;
    playCut(this, 0.2s, "pop up Window close.mp3", 0.4s);
    if (auto* salon = dynamic_cast<Phase8*>(parent())) {
        salon->hideDimmer();
        // The mix is handed over on an early close as well: with no pour it is still {0, 0, 0},
        // and with one or two it is their sum so far.
        salon->sprayChange(mix_);
    }
    // Input comes back before the node is removed, since tapClose may have switched it off for the
    // whole way out.
    run(sequence(spawn(scaleTo(0, 0.6s), moveTo(entryPoint_, 0.6s)), call(Touch_Enable), removeSelf()));
}

void Spray_Popup::Touch_Enable() {
    input().setEnabled(true);
}

}  // namespace wedding
