/*
 * Times twelve animated skeletons, once for the update alone and once for frames. The twelve share
 * one read-only SkeletonData, built in code, and each plays its looping animation on a chain of
 * bones.
 */
#include "benchmark/cases.h"
#include "engine/skeleton/skeleton_animation.h"

namespace bench {
namespace {

using namespace engine;

/// Swings between two values, on a curve, for two seconds.
template <class Value>
Timeline<Value> swing(int bone, Value from, Value to) {
    const Curve ease{Curve::Kind::Bezier, {0.333f, 0}, {0.667f, 1}};
    Timeline<Value> timeline{bone};
    // Nine keys, 0.25 s apart: the even ones hold `from`, the odd ones `to`. Key 8, at 2 s, is
    // even like key 0, so the loop closes without a jump.
    for (int key = 0; key <= 8; ++key) timeline.keys.push_back({key * 0.25f, key % 2 ? to : from, ease});
    return timeline;
}

/// A chain of 30 bones that each carry a picture, and turn, move and stretch all the time.
std::shared_ptr<const SkeletonData> restlessChain() {
    SkeletonData data{.pages = {{"link.png", {16, 16}}}};
    Animation wriggle{"Wriggle", 2s};
    for (int bone = 0; bone < 30; ++bone) {
        // Bone 0 gets the parent -1 and is the root; each later bone hangs on the one before it,
        // so a parent stands ahead of its child in the list.
        data.bones.push_back({.parent = bone - 1});
        data.slots.push_back(
            {.bone = bone, .attachments = {{"link", {0, 0, 16, 16}, kIdentity}}, .setupAttachment = 0});
        wriggle.rotations.push_back(swing(bone, -2.0f, 2.0f));
        wriggle.positions.push_back(swing(bone, Point{0, 15}, Point{1, 18}));
        // Scales multiply down the chain, so small ones are enough: 1.01 to the power of 30 is
        // already about 1.35.
        wriggle.scales.push_back(swing(bone, Point{1, 1}, Point{1.01f, 0.99f}));
    }
    data.animations.push_back(std::move(wriggle));
    return std::make_shared<SkeletonData>(std::move(data));
}

void twelveSkeletons(benchmark::State& state, void (*measure)(benchmark::State&, Engine&)) {
    Rig rig;
    rig.addFile("link.png", Image({16, 16}, kWhite.withAlpha(200)).encodePng());
    const auto data = restlessChain();
    for (int i = 0; i < 12; ++i) {
        auto* skeleton = rig.scene().add<SkeletonAnimation>(data);
        skeleton->setPosition({100 + 75 * i, 50});
        skeleton->setAnimation(1, "Wriggle", true);
    }
    measure(state, rig.engine);
}
BENCHMARK_CAPTURE(twelveSkeletons, update, measureUpdates)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(twelveSkeletons, frame, measureFrames)->Apply(inMilliseconds);

}  // namespace
}  // namespace bench
