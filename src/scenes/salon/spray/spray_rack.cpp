/*
 * Keeps the colour and place of each bottle on the rack, and moves a bottle and its cap as a pair.
 * lift takes the bottle to the finger and throws the cap aside, animatePouring plays the pictures
 * of the pour, and goHome brings both back. Places are looked up by the bottle's number, so it can
 * return from anywhere.
 */
#include "scenes/salon/spray/spray_rack.h"

#include "kit/custom_actions.h"
#include "kit/scene_kit.h"

namespace wedding {
namespace {

struct Place {
    Color color;
    /// The middle of the bottle's lower edge.
    Point home;
    // The bottle itself is created at 2, so its cap needs more than that to show in front.
    int capZ;
};

constexpr Place kPlaces[RackBottle::kCount] = {
    {{189, 61, 247}, {350, 498}, 3},   {{255, 239, 6}, {460, 500}, 3}, {{61, 215, 52}, {570, 500}, 3},
    {{247, 19, 115}, {680, 497}, 10},  {{165, 40, 39}, {355, 390}, 3}, {{45, 30, 247}, {461.6f, 386}, 10},
    {{239, 77, 25}, {568.2f, 386}, 3}, {{0, 246, 197}, {675, 386}, 3},
};

/// Both count from the bottle's home.
constexpr Point kCapOn{-4, 90};
// This comes to {16, 15}, so the cap of bottle 1 lands at {366, 513}.
constexpr Point kCapAside = kCapOn + Point{20, -75};

// Numbers run from 1 to kCount, and others would read outside the table.
const Place& placeOf(int number) {
    return kPlaces[number - 1];
}

}  // namespace

RackBottle::RackBottle(Node* popup, int number)
    : number_(number),
      bottle_(createSprite(popup, imageOf(number), placeOf(number).home, 2)),
      cap_(createSprite(popup, "P4_PanelBottal_Cap_1.png", placeOf(number).home + kCapOn, placeOf(number).capZ)) {
    bottle_->setAnchor({0.5f, 0});
}

std::string RackBottle::imageOf(int number, Frame frame) {
    return fmt::format("Bottle{}_{}.png", number, static_cast<int>(frame));
}

Color RackBottle::color() const {
    return placeOf(number_).color;
}

void RackBottle::lift(Point finger) {
    bottle_->setPosition(finger);
    bottle_->setZ(20);
    throwCap(kCapAside);
}

void RackBottle::animatePouring() {
    // Eleven pictures of 0.1 seconds each. The last one stands the bottle upright again, so no
    // reset is needed.
    constexpr std::pair<Frame, int> kRuns[] = {{Tipped, 3}, {Pouring, 5}, {Tipped, 2}, {Standing, 1}};
    std::vector<std::string> frames;
    for (const auto& [frame, count] : kRuns) frames.insert(frames.end(), count, imageOf(number_, frame));
    bottle_->run(playFrames(std::move(frames), 0.1s));
}

void RackBottle::goHome() {
    playCut(bottle_, 0.4s, kPanelTapSound, 0.5s);
    // The z drops only on arrival, so the bottle passes in front of the others on its way.
    bottle_->run(sequence(moveTo(placeOf(number_).home, 0.5s), ZoZorderLocal::create(1)));
    throwCap(kCapOn);
}

void RackBottle::throwCap(Point to) {
    // A quick release can come while the cap is still flying aside, and two jumps at once would
    // pull it both ways.
    cap_->stopAllActions();
    cap_->run(jumpTo(placeOf(number_).home + to, 50, 1, 0.5s));
}

void playCut(Node* node, Seconds delay, std::string_view file, Seconds length) {
    node->run(sequence(wait(delay), ZoSoundAction::create(std::string(file), length, false)));
}

}  // namespace wedding
