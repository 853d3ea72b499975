/*
 * Guides the child with six sprites that init creates once and the hint methods reuse, so init
 * must run before them. A hint stops its sprite's actions, sets it up and runs new ones. The
 * sliding and blinking hands share one sprite and the two single-ring hints another, so starting
 * one ends the other. The remaining methods stop or start motions on nodes that the caller passes
 * in.
 */
#include "kit/hint_animation.h"

#include "kit/motions.h"
#include "kit/sprites.h"

namespace wedding {
namespace {

constexpr std::string_view kRingImage = "Indication2.png";
constexpr Point kAway{10000, 10000};
constexpr Point kFarAway{1000000, 1000000};
constexpr Point kFingerTip{0, 1};

// The table follows the order of Direction, so the two must change together; a value beyond the
// table gives no offset, and the arrow then stays on its spot.
Point offsetOf(HintAnimation::Direction direction) {
    constexpr Point kOffsets[] = {{0, -20}, {0, 20}, {20, 0}, {-20, 0}, {-20, -20}, {20, 20}, {20, -20}, {-20, 20}};
    const auto index = static_cast<std::size_t>(direction);
    return index < std::size(kOffsets) ? kOffsets[index] : Point{0, 0};
}

// One cycle takes 1.5 seconds: 0.5 to fade, 0.5 held, 0.3 to fade back and 0.2 held.
Action blinking(int firstOpacity, int secondOpacity) {
    return forever(sequence(fadeTo(firstOpacity, 0.5s), wait(0.5s), fadeTo(secondOpacity, 0.3s), wait(0.2s)));
}

void growAfter(Node* node, Seconds delay, float scale) {
    node->setScale(0);
    node->run(sequence(wait(delay), scaleTo(scale, 0s)));
}

void sendAway(Node* node) {
    node->stopAllActions();
    node->setPosition(kAway);
}

void putOut(Node* node) {
    node->stopAllActions();
    node->setPosition({10000, 100000});
    // Moving it away is not enough: the next hint can put the sprite in place before its delay is
    // over, and opacity 0 keeps it unseen until then.
    node->setOpacity(0);
}

}  // namespace

void dismissHint(Node* hint) {
    hint->stopAllActions();
    hint->setVisible(false);
    park(hint);
}

void HintAnimation::init() {
    arrow_ = createSprite(this, "Common_ArrowIndication.png", kAway);
    arrow_->setScale(0.7f);
    movingHand_ = createTransparentSprite(this, kHintHandImage, kFarAway);
    ring_ = createTransparentSprite(this, kRingImage, kFarAway);
    tapHand_ = add<Sprite>(kHintHandImage);
    tapHand_->setAnchor(kFingerTip);
    tapHand_->setVisible(false);
    blinkRing_ = createTransparentSprite(this, kRingImage, kParked);
    partnerRing_ = createTransparentSprite(this, kRingImage, kParked);
}

void HintAnimation::showAt(Sprite* sprite, Point position) const {
    sprite->stopAllActions();
    sprite->setRotation(hintRotation_);
    sprite->setVisible(true);
    sprite->setPosition(position);
}

void HintAnimation::OneWayHintAnimation(Seconds delay, Point from, Point to, int repeats, Seconds duration) {
    constexpr Point kShift{50, 0};
    movingHand_->stopAllActions();
    movingHand_->setRotation(hintRotation_);
    movingHand_->setPosition(from + kShift);
    // A slide cut off between its hide and its show leaves the hand invisible, so this second
    // action makes it visible again when the new slide starts.
    movingHand_->run(sequence(wait(delay), show()));
    const Action slide = sequence(moveTo(to + kShift, duration), hide(), place(from + kShift), wait(0.2s), show());
    movingHand_->run(sequence(wait(delay), fadeIn(0s), repeat(slide, repeats)));
}

void HintAnimation::TwoWayHintAnimation(Seconds delay, Point from, Point to, int repeats, Seconds duration) {
    showAt(movingHand_, from);
    const Action slide = sequence(moveTo(to, duration), moveTo(from, duration));
    movingHand_->run(sequence(wait(delay), fadeIn(0s), repeat(slide, repeats)));
}

void HintAnimation::BlinkHint(Point position) {
    showAt(movingHand_, position);
    movingHand_->run(blinking(255, 0));
}

void HintAnimation::BlinkHint(Point position, Seconds delay) {
    BlinkHint(position);
    // Has to come after the blink is set up, as showAt stops all actions. The blink already runs
    // while the scale is 0, so with a delay of 2 seconds the hand appears 0.5 seconds into the
    // second cycle, just faded in.
    growAfter(movingHand_, delay, 1);
}

void HintAnimation::ShowTapHintHand(Point position, float rotation, Seconds delay) {
    tapHand_->stopAllActions();
    tapHand_->setVisible(false);
    tapHand_->setRotation(rotation);
    tapHand_->setPosition(position);
    const Action tap = sequence(scaleTo(0.8f, 0.3s), wait(0.1s), scaleTo(1.0f, 0.3s), wait(0.3s));
    tapHand_->run(sequence(wait(delay), show(), forever(tap)));
}

void HintAnimation::ShowArrowHint(Point position, float rotation, Seconds delay, Direction direction) {
    arrow_->stopAllActions();
    arrow_->setRotation(rotation);
    // With Down, an arrow at (100, 200) bobs between y 200 and y 180, in rounds of 1.6 seconds.
    const Action bob = sequence(moveTo(position + offsetOf(direction), 0.8s), moveTo(position, 0.8s));
    arrow_->run(sequence(wait(delay), place(position), forever(bob)));
}

void HintAnimation::HideArrowHint() {
    sendAway(arrow_);
}

void HintAnimation::HideHint() {
    putOut(movingHand_);
    sendAway(arrow_);
    sendAway(tapHand_);
}

void HintAnimation::showRing(Point position, Seconds delay, float scaleBefore, float scale) {
    showAt(ring_, position);
    ring_->setScale(scaleBefore);
    ring_->setZ(100000);
    ring_->run(sequence(wait(delay), fadeTo(255, 0.01s), scaleTo(scale, 0s)));
}

void HintAnimation::RoundHint(Point position, Seconds delay) {
    showRing(position, delay, 0, 0.5f);
}

void HintAnimation::RoundHint_small(Point position, Seconds delay) {
    showRing(position, delay, 0.25f, 0.2f);
    // Runs beside the sequence of showRing and does not wait for the delay; started earlier, it
    // would be stopped by showAt.
    ring_->run(forever(sequence(scaleTo(0.05f, 0.5s), wait(0.01s), scaleTo(0.2f, 0.5s), wait(0.01s))));
}

void HintAnimation::HideRoundHint() {
    putOut(ring_);
}

void HintAnimation::RoundBlinkHint(Point position, Seconds delay) {
    for (Sprite* ring : {blinkRing_, partnerRing_}) {
        showAt(ring, position);
        growAfter(ring, delay, 0.7f);
    }
    // Both cycles start together with opposite opacities, so one ring is at 255 while the other is
    // at 0.
    blinkRing_->run(blinking(255, 0));
    partnerRing_->run(blinking(0, 255));
}

void HintAnimation::HideRoundBlinkHint() {
    putOut(blinkRing_);
    putOut(partnerRing_);
}

void HintAnimation::setScalingEffect(Node* node) {
    StopScalingEffect(node);
    pulseForever(node, 1.1f, 0.3s, 0.3s);
}

void HintAnimation::setScalingEffect(Node* node, Seconds delay) {
    scaledNode_ = node->weak_from_this();
    StopScalingEffect(node);
    scheduleOnce("scale_start", delay, [this] { scale_start(); });
}

void HintAnimation::scale_start() {
    // The node may be gone when the delay ends; the lock then gives nothing and no pulse starts.
    if (const auto node = scaledNode_.lock()) pulseForever(node.get(), 1.1f, 0.3s, 0.3s);
}

void HintAnimation::StopScalingEffect(Node* node) {
    node->stopAllActions();
    node->setScale(1);
}

void HintAnimation::setRotateEffect(Node* node, float /*unused*/) {
    scaledNode_ = node->weak_from_this();
    node->setRotation(0);
    // The first swing turns 5 degrees from 0, the later ones 10 in the same 0.4 seconds.
    node->run(forever(sequence(rotateTo(5, 0.4s), rotateTo(-5, 0.4s))));
}

void HintAnimation::stopRotateEffect(Node* node, float /*unused*/) {
    node->stopAllActions();
    node->setRotation(0);
}

void HintAnimation::ToolPut(Node* node) {
    StopScalingEffect(node);
    node->run(sequence(scaleTo({1.1f, 0.9f}, 0.1s), scaleTo({0.9f, 1.1f}, 0.1s), scaleTo(1.0f, 0.1s)));
}

}  // namespace wedding
