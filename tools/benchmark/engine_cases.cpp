/*
 * Times frames and updates in made-up scenes: a crowded one, a bare background, a clipped canvas
 * and a thousand running actions. Each case makes its own Rig, fills the scene and hands the
 * engine to measureFrames or measureUpdates last, so the building comes before the measuring. The
 * same background lies under the crowded and the clipped scene, so the bare one shows how much of
 * their time the rest costs.
 */
#include "benchmark/cases.h"
#include "engine/action/actions.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/sprite.h"

namespace bench {
namespace {

using namespace engine;

constexpr Color kPeach{255, 200, 160};
constexpr Point kCenter = kSurface.toSize().center();

constexpr std::string_view kSparks = R"(<plist><dict>
    <key>textureFileName</key><string>spark.png</string> <key>blendFuncDestination</key><integer>1</integer>
    <key>maxParticles</key><integer>300</integer>        <key>duration</key><real>-1</real>
    <key>particleLifespan</key><real>2</real>            <key>speed</key><real>150</real>
    <key>angleVariance</key><real>180</real>             <key>rotationEndVariance</key><real>180</real>
    <key>startParticleSize</key><real>32</real>          <key>finishParticleSize</key><real>32</real>
    <key>startColorRed</key><real>1</real>               <key>startColorAlpha</key><real>1</real>
    <key>finishColorBlue</key><real>1</real>             <key>finishColorAlpha</key><real>0.5</real>
</dict></plist>)";

/// Translucent all over, so that the renderer can save nothing on it.
Image veil(PixelSize size) {
    return Image(size, kPeach.withAlpha(200));
}

// Makes a new texture on each call, so equal pictures still do not share one: the 60 squares of
// busyFrame have 60 textures.
std::shared_ptr<Sprite> spriteOf(const Image& image, Point position) {
    auto sprite = makeNode<Sprite>(std::make_shared<Texture>(renderer(), image));
    sprite->setPosition(position);
    return sprite;
}

void busyFrame(benchmark::State& state) {
    Rig rig;
    Scene& scene = rig.scene();
    scene.addChild(spriteOf(Image(kSurface, kPeach), kCenter));
    for (const float x : {320.3f, 700.3f}) scene.addChild(spriteOf(veil({600, 700}), {x, kCenter.y}));
    for (int i = 0; i < 60; ++i) {
        // Ten columns and six rows: i = 59 lands in column 9, row 5, at (954.7, 621.5). The step
        // of 98.3 is less than the side of 120, so neighbours overlap and blend.
        scene.addChild(spriteOf(veil({120, 120}), Point{i % 10, i / 10} * 98.3f + Point{70, 130}));
    }
    rig.addFile("spark.png", veil({32, 32}).encodePng());
    rig.addFile("sparks.plist", kSparks);
    scene.add<ParticleSystem>("sparks.plist")->setPosition(kCenter);
    // Lets the particles build up first: at 60 frames a second these steps last 2 s, the lifespan
    // of a particle.
    for (int frame = 0; frame < 120; ++frame) rig.engine.step(kFrameTime);
    measureFrames(state, rig.engine);
}
BENCHMARK(busyFrame)->Apply(inMilliseconds);

void backgroundOnly(benchmark::State& state) {
    Rig rig;
    rig.scene().addChild(spriteOf(Image(kSurface, kPeach), kCenter));
    measureFrames(state, rig.engine);
}
BENCHMARK(backgroundOnly)->Apply(inMilliseconds);

void clippedCanvas(benchmark::State& state) {
    Rig rig;
    rig.scene().addChild(spriteOf(Image(kSurface, kPeach), kCenter));
    auto* clip = rig.scene().add<ClippingNode>(spriteOf(veil({600, 700}), kCenter), 0.5f);
    clip->addChild(spriteOf(veil(kSurface), kCenter));
    measureFrames(state, rig.engine);
}
BENCHMARK(clippedCanvas)->Apply(inMilliseconds);

void thousandSequences(benchmark::State& state) {
    Rig rig;
    for (int i = 0; i < 1000; ++i) {
        // A round takes 1.3 s plus i ms, so the nodes drift out of step with each other. The last
        // step undoes the move and the scaling, so a node ends a round as it began it.
        rig.scene().add<Node>()->run(
            forever(sequence(moveBy({50, 0}, 0.5s), easeBackOut(scaleTo(1.2f, 0.3s)), wait(i * 1ms), call([] {}),
                             spawn(moveBy({-50, 0}, 0.5s), scaleTo(1.0f, 0.5s)))));
    }
    measureUpdates(state, rig.engine);
}
BENCHMARK(thousandSequences)->Apply(inMilliseconds);

}  // namespace
}  // namespace bench
