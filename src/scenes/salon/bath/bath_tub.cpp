/*
 * Draws the tub and its rising water. Each of the two sheets of water exists twice, as a progress
 * bar that rises and as a looping ripple animation. build() comes first, since it creates the
 * nodes that fill() works on; fill() raises both bars together, and turnOff() then swaps them for
 * the ripples.
 */
#include "scenes/salon/bath/bath_tub.h"

#include "kit/scene_kit.h"

namespace wedding {
namespace {

struct WaterLayout {
    std::string_view name;
    int z;

    std::string frame(int number) const { return fmt::format("{}_{}.png", name, number); }
};

// The order is that of waters_: z 0 lies behind the bride, whom the scene puts at 1, and z 5 in
// front of her.
constexpr WaterLayout kWaters[] = {{"Bath_Tub_Water", 0}, {"Bath_TopWater", 5}};
constexpr Point kWaterPosition{474, 82};
constexpr int kWaterFrames = 11;

Sprite* addRipples(Node* scene, const WaterLayout& layout) {
    std::vector<std::string> frames;
    for (int number = 1; number <= kWaterFrames; ++number) frames.push_back(layout.frame(number));
    Sprite* water = asScenery(createSprite(scene, frames.front(), kWaterPosition, layout.z));
    water->setVisible(false);
    // The ripples run from the start while hidden, so turnOff() only has to show them.
    water->run(forever(playFrames(std::move(frames), 0.3s)));
    return water;
}

ProgressBar* addRisingWater(Node* scene, const WaterLayout& layout) {
    ProgressBar* bar =
        asScenery(scene->addChild(makeNode<ProgressBar>(layout.frame(1), ProgressBar::Fill::Upwards), layout.z));
    bar->setPosition(kWaterPosition);
    return bar;
}

}  // namespace

void BathTub::build(Node* scene) {
    asScenery(createSprite(scene, "Bath_Tub_2.png", {475, 223}))->setAnchor({0.5f, 1});
    tap_ = createSprite(scene, "Bath_Tub_1.png", {256, 236});
    tap_->setAnchor({0.5f, 1});
    stream_ = AddParticle(tap_, "BathTubTapParticle.plist", {106, 63}, false, false, 0);
    stream_->setVisible(false);
    asScenery(createSprite(scene, "Bath_Tub_3.png", {136, 118}))->setAnchor({1, 0.5f});

    for (std::size_t i = 0; i < waters_.size(); ++i) waters_[i].rippling = addRipples(scene, kWaters[i]);
    for (std::size_t i = 0; i < waters_.size(); ++i) waters_[i].rising = addRisingWater(scene, kWaters[i]);
}

void BathTub::fill(std::function<void()> onFull) {
    // It fills the tub once, and is then part of it.
    asScenery(tap_);
    stream_->setVisible(true);
    const Action rise = progressFromTo(0, 100, 3s);
    waters_.front().rising->run(rise);
    // One bar alone carries the callbacks, so onFull runs once per fill; both bars take 3 seconds,
    // so they are full together when swapped.
    waters_.back().rising->run(sequence(rise, call(std::move(onFull)), call([this] { turnOff(); })));
}

void BathTub::turnOff() {
    for (const auto& [rising, rippling] : waters_) {
        rising->setVisible(false);
        rippling->setVisible(true);
    }
    stream_->setVisible(false);
}

}  // namespace wedding
