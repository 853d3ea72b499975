// What joins the screen shows whole, in one frame, once its pictures are on the graphics card; what changes its picture
// shows the old one until then.

#include <fmt/core.h>

#include "engine/action/actions.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class WholePictures : public Stage {
protected:
    WholePictures() : Stage({1024, 768}, /*waitForPictures=*/false) {
        addImage("red.png", Image({64, 64}, kRed));
        addImage("blue.png", Image({128, 32}, kBlue));
    }

    /// Uploads every picture asked for, and draws them.
    void showAll() {
        textures().finishLoading();
        engine_.draw();
    }

    /// Lets the workers go, and uploads what they decode.
    void release() {
        // Destroying the guard frees the workers. This has to come first, as finishLoading waits
        // for what they decode.
        busy_.reset();
        textures().finishLoading();
    }

    /// Pictures that are asked for from now on stay on their way until `release`.
    void holdWorkers() { busy_.emplace(engine_.workers); }

    Sprite* addSprite(Node& parent, std::string_view file, Point position) {
        auto* sprite = parent.add<Sprite>(file);
        sprite->setPosition(position);
        return sprite;
    }

    // Holds the workers for as long as it has a value. It is destroyed before the base class, so
    // the workers are free again before the engine goes.
    std::optional<BusyWorkers> busy_;
};

TEST_F(WholePictures, APopupWithOneLatePictureShowsNothingUntilItComesAndThenAllOfIt) {
    // Brings red.png to the graphics card beforehand, so that the blue picture is the only one the
    // popup lacks.
    addSprite(scene(), "red.png", {100, 600});
    showAll();
    holdWorkers();
    auto* popup = scene().add<Layer>();
    addSprite(*popup, "red.png", {100, 100});
    // The late picture sits one level deeper, and still holds back the whole popup.
    addSprite(*popup->add<Node>(), "blue.png", {500, 100});
    frame();
    EXPECT_EQ(colorAt({100, 600}), kRed);
    // This sprite's own picture is up, but it waits with the rest of its popup, while what was on
    // the screen before stays.
    EXPECT_EQ(colorAt({100, 100}), kBlack);

    release();
    frame();
    EXPECT_EQ(colorAt({100, 100}), kRed);
    EXPECT_EQ(colorAt({500, 100}), kBlue);

    // Once shown, a popup does not vanish for a later child that waits: only the child does.
    holdWorkers();
    addImage("green.png", Image({16, 16}, {0, 255, 0}));
    addSprite(*popup, "green.png", {700, 100});
    frame();
    EXPECT_EQ(colorAt({100, 100}), kRed);
    EXPECT_EQ(colorAt({700, 100}), kBlack);
}

TEST_F(WholePictures, ASpriteKeepsItsOldPictureAndSizeUntilTheNewOneIsUp) {
    auto* sprite = addSprite(scene(), "red.png", {500, 400});
    sprite->setScale(2);
    showAll();
    holdWorkers();
    sprite->setImage("blue.png");
    // Its game state changes at once.
    EXPECT_EQ(sprite->size(), (Size{128, 32}));
    EXPECT_EQ(sprite->file(), "blue.png");
    frame();
    EXPECT_EQ(colorAt({500, 400}), kRed);
    // At scale 2 the old picture reaches 64 up and sideways, the new one 32 up and 128 sideways.
    // So 60 up lies only in the old one, and 100 to the right only in the new one.
    EXPECT_EQ(colorAt({500, 400 + 60}), kRed);  // inside the old picture, above the new
    EXPECT_EQ(colorAt({500 + 100, 400}), kBlack);

    release();
    frame();
    EXPECT_EQ(colorAt({500, 400 + 60}), kBlack);
    EXPECT_EQ(colorAt({500 + 100, 400}), kBlue);
}

TEST_F(WholePictures, ASpriteThatChangesTwiceWhileWaitingKeepsThePictureLastShown) {
    auto* sprite = addSprite(scene(), "red.png", {500, 400});
    showAll();
    holdWorkers();
    addImage("green.png", Image({16, 16}, {0, 255, 0}));
    sprite->setImage("blue.png");
    frame();
    // The blue picture was asked for but never shown, so red remains the one to keep.
    sprite->setImage("green.png");
    frame();
    EXPECT_EQ(colorAt({500, 400}), kRed);
    // Back to a picture that is up: it shows at once.
    sprite->setImage("red.png");
    EXPECT_EQ(colorAt({500, 400}), kRed);
    release();
    // The blue and green pictures arrive only now, and must not replace the one chosen last.
    EXPECT_EQ(colorAt({500, 400}), kRed);
}

TEST_F(WholePictures, ABurstAndAClipWaitForTheirPictures) {
    addAsset("burst.plist",
             "<plist><dict><key>textureFileName</key><string>blue.png</string><key>maxParticles</key><string>60"
             "</string><key>duration</key><string>-1</string><key>particleLifespan</key><string>10</string>"
             "<key>startParticleSize</key><string>40</string><key>finishParticleSize</key><string>-1</string>"
             "<key>startColorBlue</key><string>1</string><key>startColorAlpha</key><string>1</string>"
             "<key>finishColorBlue</key><string>1</string><key>finishColorAlpha</key><string>1</string>"
             "</dict></plist>");
    addSprite(scene(), "red.png", {100, 100});
    showAll();
    holdWorkers();
    auto* group = scene().add<Node>();
    // Its picture is already up, so it is black below only because the particles beside it lack
    // theirs.
    addSprite(*group, "red.png", {300, 100});
    group->add<ParticleSystem>("burst.plist")->setPosition({300, 400});
    // The blue picture serves only as the shape of the clip and is itself never seen. The red
    // sprite inside has its picture, yet must wait for the shape.
    auto* clip = scene().add<ClippingNode>(makeNode<Sprite>("blue.png"));
    clip->setPosition({700, 100});
    addSprite(*clip, "red.png", {0, 0});
    // Leaves the particle system several frames in which it could wrongly show something.
    pass(0.2s);
    EXPECT_EQ(colorAt({300, 100}), kBlack);
    EXPECT_EQ(colorAt({300, 400}), kBlack);
    EXPECT_EQ(colorAt({700, 100}), kBlack);

    release();
    frame();
    EXPECT_EQ(colorAt({300, 100}), kRed);
    EXPECT_EQ(colorAt({300, 400}), kBlue);
    EXPECT_EQ(colorAt({700, 100}), kRed);
}

TEST_F(WholePictures, ASkeletonShowsWithAllItsPagesAndChangesToTheSecondAtOnce) {
    addImage("first.png", Image({16, 16}, kRed));
    addImage("second.png", Image({16, 16}, kBlue));
    addAsset("two.atlas",
             "\nfirst.png\nsize: 16,16\nformat: RGBA8888\nred\n  xy: 0, 0\n  size: 16, 16\n"
             "\nsecond.png\nsize: 16,16\nformat: RGBA8888\nblue\n  xy: 0, 0\n  size: 16, 16\n");
    addAsset("two.json", R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root",
        "attachment": "red"}], "skins": {"default": {"body": {"red": {"width": 100, "height": 100},
        "blue": {"width": 100, "height": 100}}}},
        "animations": {"Change": {"slots": {"body": {"attachment": [{"time": 0, "name": "blue"}]}}}}})");
    // Keeps the first page loaded, so that the second is the only one missing.
    const auto firstPage = textures().load("first.png");
    showAll();
    holdWorkers();
    auto* skeleton = scene().add<SkeletonAnimation>(loadSkeletonData("two.json", "two.atlas", 1));
    skeleton->setPosition({500, 400});
    frame();
    // The part shown at the start needs only the first page, which is up. The skeleton still waits
    // for the second, so that a later change of attachment has no gap.
    EXPECT_EQ(colorAt({500, 400}), kBlack);

    release();
    frame();
    EXPECT_EQ(colorAt({500, 400}), kRed);
    // The animation swaps the attachment at time 0, so a single frame is enough to show the blue
    // page.
    skeleton->setAnimation(0, "Change", false);
    frame();
    EXPECT_EQ(colorAt({500, 400}), kBlue);
}

TEST_F(WholePictures, WhatIsPaintedIntoAPictureWaitsForItsPicturesInstead) {
    holdWorkers();
    // Asked for while the workers are held, so the picture cannot be decoded yet.
    auto sprite = makeNode<Sprite>("red.png");
    sprite->setPosition({32, 32});
    // Frees the workers but uploads nothing, unlike the helper of the same name, so that paint has
    // to do the waiting. It must come before paint, which would otherwise wait for workers that
    // are held.
    busy_->release();
    auto canvas = makeNode<RenderTexture>(PixelSize{64, 64});
    canvas->paint(*sprite);
    EXPECT_EQ(canvas->snapshot().at(32, 32), kRed);
}

}  // namespace
}  // namespace engine
