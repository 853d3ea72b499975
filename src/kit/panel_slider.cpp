/*
 * Queues a delayed slide for each node, holds touch off meanwhile and plays the swish through a
 * gate.
 */
#include "kit/panel_slider.h"

#include "kit/sounds.h"

namespace wedding {
namespace {

constexpr float kBounce = 70;
constexpr Seconds kSlideTime = 0.7s;

}  // namespace

void PanelSlider::EntrySpriteTool(const std::vector<Node*>& nodes, Wing from, Seconds delay) {
    // The moves below take 0.4 + 0.2 + 0.1 = 0.7 seconds, so kSlideTime has to change with them.
    lock_.HoldTouchOff(delay + kSlideTime);
    // From the left over a distance of 1000, a node moves by 1000, -70 and 70, so it must start at
    // its waiting place.
    const Point bounce = outwards(from, kBounce);
    for (Node* node : nodes)
        node->run(sequence(wait(delay), moveBy(-outwards(from, distance_), 0.4s), call([this] { playEntryExitSFX(); }),
                           moveBy(bounce, 0.2s), moveBy(-bounce, 0.1s)));
}

void PanelSlider::ExitSpriteTool(const std::vector<Node*>& nodes, Wing to, Seconds delay) {
    lock_.HoldTouchOff(delay + kSlideTime);
    const Point bounce = outwards(to, kBounce);
    for (Node* node : nodes)
        node->run(sequence(wait(delay), moveBy(bounce, 0.1s), call([this] { playEntryExitSFX(); }),
                           moveBy(-bounce, 0.2s), moveBy(outwards(to, distance_), 0.4s)));
}

void PanelSlider::playEntryExitSFX() {
    if (soundGate_.isHeld()) return;
    soundGate_.hold(0.5s);
    playSFX(sound_);
}

}  // namespace wedding
