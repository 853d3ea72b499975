// Changes scene many times in a row, and back, while workers decode the pictures; under the thread sanitizer too.

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr int kPictures = 12;
constexpr int kChanges = 150;

class SceneChanges : public Stage {
protected:
    SceneChanges() : Stage({1024, 768}, /*waitForPictures=*/false) {
        for (int i = 0; i < kPictures; ++i) {
            Image noise({256, 256});
            // Noise hardly compresses, so each picture gives the workers real decoding to do.
            for (Color& pixel : noise.pixels()) pixel = {static_cast<std::uint8_t>(random_.next()), 0, 0, 255};
            addImage(picture(i), noise);
        }
    }

    static std::string picture(int number) { return fmt::format("noise {}.png", number); }

    /// A few sprites of pictures picked at random.
    void addSprites(Node& parent) {
        for (int count = random_.between(1, 6); count > 0; --count) {
            parent.add<Sprite>(picture(random_.below(kPictures)))->setPosition({random_.unit() * 1024, 384});
        }
    }

    std::shared_ptr<Scene> makeScene() {
        auto scene = makeNode<Scene>();
        addSprites(*scene);
        return scene;
    }

    void change() {
        // Two cases in five change the depth of the scene stack, and depth_ follows them. With one
        // scene left the last case adds sprites instead, because popping that scene would end the
        // game.
        switch (random_.below(5)) {
            case 0: return director().replaceScene(makeScene());
            case 1: return director().replaceScene(makeScene(), fade(0.1s));
            case 2: return director().replaceScene(makeScene(), roundFade(0.3s));
            case 3: ++depth_; return director().pushScene(makeScene());
            default:
                if (depth_ == 1) return addSprites(*director().runningScene());  // as a popup would
                --depth_;
                return director().popScene();
        }
    }

    // A fixed seed repeats the same changes in each run, though the timing of the workers still
    // varies.
    Random random_{7};
    int depth_ = 1;
};

TEST_F(SceneChanges, EveryPictureArrivesAndLeavesNothingBehind) {
    const std::size_t bytesBefore = renderer().textureBytes();
    for (int i = 0; i < kChanges; ++i) {
        change();
        // Often there are several frames, sometimes none, so that two changes can also meet before
        // a frame has carried out the first.
        for (int frames = random_.below(12); frames > 0; --frames) {
            frame();
            if (random_.below(4) == 0) engine_.draw();
        }
    }
    textures().finishLoading();
    // Longer than the longest transition, 0.3 s, so the last change is over when the checks begin.
    pass(1s);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_FALSE(textures().isLoading());
    for (const auto& child : scene().children()) {
        // The scenes hold nothing but sprites, so a failed cast is an error too.
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        ASSERT_TRUE(sprite && sprite->texture());
        EXPECT_TRUE(sprite->texture()->isReady());
        EXPECT_EQ(sprite->size(), (Size{256, 256}));
    }
    EXPECT_THAT(noted("missing"), testing::IsEmpty());

    while (depth_-- > 1) director().popScene();
    // With the stack popped down to one scene, an empty one takes its place. No sprite is left to
    // hold a texture, so the bytes must be back where they began.
    director().replaceScene(makeNode<Scene>());
    frame();
    EXPECT_EQ(renderer().textureBytes(), bytesBefore);
}

}  // namespace
}  // namespace engine
