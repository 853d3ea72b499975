// The renderer's ways of saving pixels must not change the picture.

#include <algorithm>

#include "engine/render/coverage.h"
#include "engine/scene/clipping_node.h"
#include "engine/scene/render_texture.h"
#include "support/stage.h"

namespace engine {
namespace {

using RenderShortcuts = Stage;

/// A translucent ring, with lone specks beside the edges of the cells that it is cut into.
Image ring() {
    Image image({301, 301});
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            const float radius = distance({column, row}, {150, 150});
            if (radius > 130 && radius <= 150) image.at(column, row) = kWhite.withAlpha(128);
        }
    }
    image.at(112, 128) = image.at(175, 191) = kWhite;
    return image;
}

/// Opaque inside a soft rim, as a popup's frame is, with one hole.
Image framed() {
    Image image({240, 200}, kWhite.withAlpha(90));
    for (int row = 12; row < 188; ++row) std::ranges::fill(image.row(row).subspan(12, 216), Color{40, 90, 200});
    image.at(150, 100) = kTransparent;
    return image;
}

/// The same pixels without any of the shortcuts that a texture made from an image takes.
std::shared_ptr<Texture> plainTexture(Renderer& renderer, Image image) {
    for (Color& pixel : image.pixels()) pixel = pixel.premultiplied();
    return std::make_shared<Texture>(renderer, image.size(), PixelFormat::RGBA8888, image.pixels().data());
}

bool looksAlike(const Image& one, const Image& other) {
    return std::ranges::equal(one.pixels(), other.pixels(), [](Color a, Color b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    });
}

TEST_F(RenderShortcuts, APictureCutIntoBoxesLooksLikeTheWholeOne) {
    Image image = ring();
    float covered = 0;
    for (const Rect& box : coverageOf(image)) covered += box.width() * box.height();
    EXPECT_LT(covered, 0.6f * 301 * 301);

    auto* sprite = scene().add<Sprite>(std::make_shared<Texture>(renderer(), image));
    sprite->setPosition({500.3f, 400.6f});
    sprite->setScale({-2.3f, 1.7f});
    const Image cut = engine_.screenshot();
    for (Color& pixel : image.pixels()) pixel = pixel.premultiplied();
    sprite->setTexture(
        std::make_shared<Texture>(renderer(), image.size(), PixelFormat::RGBA8888, image.pixels().data()));
    const Image whole = engine_.screenshot();
    EXPECT_TRUE(
        std::ranges::equal(cut.pixels(), whole.pixels(), [](Color a, Color b) { return std::abs(a.r - b.r) <= 3; }));
}

TEST_F(RenderShortcuts, ASpriteIsSharpAtItsOwnSizeAndSmoothAtOthers) {
    Image stripes({3, 3}, kBlack);
    std::ranges::fill(stripes.row(1), kWhite);
    auto* sprite = scene().add<Sprite>(std::make_shared<Texture>(renderer(), stripes));
    sprite->setPosition({100, 100});
    EXPECT_THAT(colorAt({100, 100}), LooksLike(kWhite));
    EXPECT_THAT(colorAt({100, 99}), LooksLike(kBlack));
    sprite->setScale(21);
    EXPECT_THAT(colorAt({100, 110}), LooksLike(Color(128, 128, 128)));
}

TEST_F(RenderShortcuts, ACanvasCostsNothingWhileEmptyAndShowsEveryStamp) {
    auto* canvas = scene().add<RenderTexture>();
    canvas->setPosition({512, 384});
    const auto stamp = makeNode<Sprite>(std::make_shared<Texture>(renderer(), Image({10, 10}, kWhite)));
    for (const Point spot : {Point{100, 700}, Point{900, 50}}) {
        stamp->setPosition(spot);
        canvas->paint(*stamp);
    }
    EXPECT_THAT(colorAt({95, 704}), LooksLike(kWhite));
    EXPECT_THAT(colorAt({904, 45}), LooksLike(kWhite));
    canvas->clear();
    engine_.draw();
    EXPECT_EQ(renderer().drawCalls(), 0);
}

TEST_F(RenderShortcuts, OpaqueBoxesKeepClearOfEveryPixelThatIsNotOpaque) {
    const std::vector<Rect> boxes = opaqueBoxesOf(framed());
    float area = 0;
    for (const Rect& box : boxes) {
        area += box.width() * box.height();
        EXPECT_GE(box.left, 13);
        EXPECT_LE(box.right, 227);
        EXPECT_GE(box.bottom, 13);
        EXPECT_LE(box.top, 187);
        // Nor next to the hole, which is at (150, 99) counted from the bottom.
        EXPECT_TRUE(box.intersection(Rect::from({149, 98}, {3, 3})).isEmpty());
    }
    EXPECT_GT(area, 0.75f * 214 * 174);
    EXPECT_TRUE(opaqueBoxesOf(ring()).empty());
}

TEST_F(RenderShortcuts, WhatSomethingOpaqueHidesIsLeftOutAndTheRestLooksTheSame) {
    std::vector<std::pair<Sprite*, Image>> sprites;
    const auto add = [&](Node* parent, Image image, Point position, Point scale, float degrees = 0) {
        auto* sprite = parent->add<Sprite>(std::make_shared<Texture>(renderer(), image));
        sprite->setPosition(position);
        sprite->setScale(scale);
        sprite->setRotation(degrees);
        sprites.emplace_back(sprite, std::move(image));
    };
    const Image red({64, 64}, Color{200, 30, 30});
    scene().add<ColorLayer>(Color{0, 0, 120});
    add(&scene(), ring(), {500.3f, 400.6f}, {2.3f, 1.7f});
    // Wholly under the frame's opaque part.
    add(&scene(), red, {500, 460}, {1, 1});
    // Its opaque part begins at x = 334.8, which leaves the pixel from 334 to 335 to what is under it.
    add(&scene(), framed(), {501.2f, 400.25f}, {1.6f, -1.3f});
    // Its left edge is at x = 138.75, which leaves the pixel from 138 to 139 to what is under it.
    add(&scene(), red, {180.35f, 600}, {1.3f, 1.3f});
    // Hides nothing beyond itself: it is turned, or clipped, or translucent.
    add(&scene(), red, {250, 420}, {3, 3}, 30);
    auto* clip = scene().add<ClippingNode>(makeNode<Sprite>(std::make_shared<Texture>(renderer(), red)));
    clip->stencil()->setPosition({700, 250});
    add(clip, framed(), {700, 250}, {1.5f, 1.5f});
    add(&scene(), Image({50, 50}, Color{255, 255, 255, 140}), {512, 384}, {25, 20});
    add(&scene(), framed(), {200, 150}, {1, 1});
    sprites.back().first->setOpacity(200);

    const Image taken = engine_.screenshot();
    const int callsTaken = renderer().drawCalls();
    for (auto& [sprite, image] : sprites) sprite->setTexture(plainTexture(renderer(), image));
    const Image plain = engine_.screenshot();
    EXPECT_TRUE(looksAlike(taken, plain));
    EXPECT_LT(callsTaken, renderer().drawCalls());
}

}  // namespace
}  // namespace engine
