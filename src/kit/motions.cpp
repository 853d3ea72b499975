/*
 * Builds scale and move actions from timed steps and hands each to `node->run`. A pulse comes back
 * either to 1, through `pulse`, or to the scale that the node has at the call, through
 * `pulseFromPresentScale`. The delayed `ScaleInOutEffect` looks for `kPulseTag` on the node first,
 * and does nothing if it finds it.
 */
#include "kit/motions.h"

namespace wedding {
namespace {

constexpr Seconds kGlideTime = 1s;

// Both targets are fixed at the call: at scale 1.2 with a change of 0.1, the node goes to 1.3 and
// back to 1.2. Halfway through another pulse, the passing scale becomes the one it returns to.
Action pulseFromPresentScale(const Node& node, float change, Seconds eachWay) {
    return sequence(scaleTo(node.scale() + change, eachWay), scaleTo(node.scale(), eachWay));
}

}  // namespace

Action pulse(float scale, Seconds there, Seconds back) {
    return sequence(scaleTo(scale, there), scaleTo(1.0f, back));
}

void pulseForever(Node* node, float scale, Seconds there, Seconds back) {
    node->run(forever(pulse(scale, there, back)));
}

void TapEffect(Node* node) {
    node->run(easeBounceOut(pulse(0.9f, 0.2s, 0.1s)));
}

void TapEffectHelpr(Node* node) {
    node->run(easeBackOut(pulse(1.1f, 0.2s, 0.2s).tagged(kTapPulseTag)));
}

void ScaleContinueousEffects(Node* node) {
    node->run(forever(easeBounceInOut(pulse(0.9f, 0.5s, 0.5s))));
}

void ScaleInOutEffect(Node* node) {
    node->run(forever(pulseFromPresentScale(*node, 0.1f, 0.5s)).tagged(kPulseTag));
}

void ScaleInOutEffect(Node* node, Seconds delay) {
    if (node->isRunningAction(kPulseTag)) return;
    node->run(sequence(wait(delay), forever(pulseFromPresentScale(*node, 0.1f, 0.5s).tagged(kPulseTag))));
}

void ScaleInOutEffect1(Node* node) {
    node->run(forever(pulse(1.1f, 0.5s, 0.5s)).tagged(kPulseTag));
}

void ScaleInOutEffectOnce(Node* node) {
    node->run(pulseFromPresentScale(*node, -0.1f, 0.2s).tagged(kPulseTag));
}

void ScaleInOutEffectOnce1(Node* node) {
    node->run(pulse(1.1f, 0.2s, 0.2s).tagged(kPulseTag));
}

void MoveToPositionEffect(Node* node, Point position, Seconds delay) {
    node->run(sequence(wait(delay), easeBackOut(moveTo(position, kGlideTime)).tagged(kGlideTag)));
}

void ToolBackToPositionEffect(Node* tool, Node* restingCopy, Point position, Seconds delay) {
    tool->run(
        sequence(wait(delay), easeSineOut(moveTo(position, kGlideTime)).tagged(kGlideTag), place(2.0f * kParked)));
    // The wait equals the tool's delay and glide together: with a delay of 0.5s, the copy shows at
    // 1.5s, just as the tool is placed far away.
    restingCopy->run(sequence(wait(delay + kGlideTime), show()));
}

}  // namespace wedding
