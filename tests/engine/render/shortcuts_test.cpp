// The renderer's ways of saving pixels must not change the picture.

#include <algorithm>

#include "engine/render/coverage.h"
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

}  // namespace
}  // namespace engine
