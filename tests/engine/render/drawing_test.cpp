/*
 * Draws small scenes and compares single pixels, or counts of pixels, with colours worked out by
 * hand. Positions are in design units with y counted upwards, while image rows run from the top,
 * so helpers that read an image turn y over. colorAt shows the nodes as they are at the call,
 * which lets a test change a node and look again. Render textures are checked both in a scene and
 * on their own through snapshots.
 */
#include "engine/scene/clipping_node.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/render_texture.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// The surface is wider than the design space, as in the game's window.
class DrawingTest : public Stage {
protected:
    DrawingTest() : Stage({1280, 768}) {
        addImage("white.png", Image({100, 100}, kWhite));
        Image steps({90, 90});
        for (int y = 0; y < 90; ++y) {
            // The second fill overwrites the first 30 columns, which leaves 30 opaque, 30 faint
            // and 30 untouched. Centred on x = 100 the picture starts at 55, so x = 70, 100 and
            // 130 fall in columns 15, 45 and 75.
            std::ranges::fill(steps.row(y).first(60), kWhite.withAlpha(100));
            std::ranges::fill(steps.row(y).first(30), kWhite);
        }
        addImage("steps.png", steps);
    }

    /// A square of 100 x 100.
    static std::shared_ptr<Sprite> square(Color color, Point center = {100, 100}) {
        auto sprite = makeNode<Sprite>("white.png");
        sprite->setColor(color);
        sprite->setOpacity(color.a);
        sprite->setPosition(center);
        return sprite;
    }

    /// White that is opaque at x = 70, faint at 100 and transparent at 130.
    static std::shared_ptr<Sprite> steps() {
        auto sprite = makeNode<Sprite>("steps.png");
        sprite->setPosition({100, 100});
        return sprite;
    }

    std::vector<Color> colorsAtSteps() { return {colorAt({70, 100}), colorAt({100, 100}), colorAt({130, 100})}; }
    static Color colorIn(const Image& image, int x, int y) { return image.at(x, image.height() - 1 - y); }
};

TEST_F(DrawingTest, BlendsMixAPictureWithWhatIsBelow) {
    scene().add<ColorLayer>(Color{0, 0, 200});
    Sprite* sprite = scene().addChild(steps());
    sprite->setColor(kRed);
    // An alpha of 100 lets 100 / 255 of the red in and keeps the rest of the blue: 200 * 155 / 255
    // is about 122.
    EXPECT_THAT(colorAt({100, 100}), LooksLike(Color{100, 0, 122}));
    sprite->setOpacity(128);
    EXPECT_THAT(colorAt({70, 100}), LooksLike(Color{128, 0, 100}));
    sprite->setBlend(kBlendAdditive);
    EXPECT_THAT(colorAt({70, 100}), LooksLike(Color{128, 0, 200}));
    EXPECT_EQ(colorAt({130, 100}), (Color{0, 0, 200}));
}

TEST_F(DrawingTest, OnlyVisibilityIsInheritedAndGlobalZOutranksTheTree) {
    Sprite* parent = scene().addChild(square(kRed.withAlpha(0)));
    Sprite* child = parent->addChild(square(kBlue, {50, 50}));
    // The parent's opacity of 0 does not reach the child. Further down, hiding the parent does,
    // even though the child's global z has lifted it out of the tree's order.
    EXPECT_EQ(colorAt({100, 100}), kBlue);
    scene().addChild(square(kWhite));
    EXPECT_EQ(colorAt({100, 100}), kWhite);
    child->setGlobalZ(1);
    EXPECT_EQ(colorAt({100, 100}), kBlue);
    parent->setVisible(false);
    EXPECT_EQ(colorAt({100, 100}), kWhite);
}

TEST_F(DrawingTest, ClippingFollowsTheAlphaThreshold) {
    auto* clip = scene().add<ClippingNode>(steps());
    clip->add<ColorLayer>(kRed);
    // The faint columns have an alpha of 100 / 255, about 0.39, so they pass at 0.2 and fail at
    // 0.5. At 1 even transparent pixels pass, but nothing beyond the stencil's edge at x = 145
    // does.
    const std::pair<float, std::vector<Color>> cases[] = {
        {0.5f, {kRed, kBlack, kBlack}}, {0.2f, {kRed, kRed, kBlack}}, {1.0f, {kRed, kRed, kRed}}};
    for (const auto& [threshold, colors] : cases) {
        clip->setAlphaThreshold(threshold);
        EXPECT_EQ(colorsAtSteps(), colors) << threshold;
        EXPECT_EQ(colorAt({150, 100}), kBlack);
    }
}

TEST_F(DrawingTest, ClipsNestLeaveNoTraceAndMayShareAVisibleStencil) {
    const auto shared = square(kWhite, {40, 100});
    scene().addChild(shared);
    auto* outer = scene().add<ClippingNode>(steps(), 0.2f);
    outer->add<ClippingNode>(shared, 0.5f)->add<ColorLayer>(kRed);
    scene().add<ClippingNode>(square(kWhite, {170, 100}))->add<ColorLayer>(kBlue);
    // The outer clip passes x from 55 to 115 and the shared square ends at 90, so 70 is red and
    // 100 is outside the inner clip. Blue at 130 shows that the earlier clips do not limit a later
    // one.
    EXPECT_EQ(colorsAtSteps(), (std::vector{kRed, kBlack, kBlue}));
    EXPECT_EQ(colorAt({20, 100}), kWhite);
}

TEST_F(DrawingTest, ProgressBarsFillSidewaysOrUpwardsWithinTheirLimits) {
    auto* sideways = scene().add<ProgressBar>("white.png");
    auto* upwards = scene().add<ProgressBar>("white.png", ProgressBar::Fill::Upwards);
    sideways->setPosition({100, 100});
    upwards->setPosition({300, 100});
    upwards->setColor(kRed);
    for (ProgressBar* bar : {sideways, upwards}) bar->setPercent(30);
    // Each bar spans 100 units from 50, so 30 percent ends at 80. The other coordinate lies near
    // the far edge, which shows that the fill takes the bar's full breadth.
    EXPECT_EQ(colorAt({78, 145}), kWhite);
    EXPECT_EQ(colorAt({82, 145}), kBlack);
    EXPECT_EQ(colorAt({345, 78}), kRed);
    EXPECT_EQ(colorAt({345, 82}), kBlack);

    sideways->setPercent(130);
    upwards->setPercent(-5);
    EXPECT_EQ(sideways->percent(), 100);
    EXPECT_EQ(upwards->percent(), 0);
}

TEST_F(DrawingTest, ARenderTextureKeepsWhatIsPaintedByEachNodesOwnTransform) {
    auto* canvas = scene().add<RenderTexture>();
    canvas->setPosition({512, 384});
    auto* elsewhere = scene().add<Node>();
    elsewhere->setPosition({400, 400});
    // The parent's offset of (400, 400) must not count. Centred on the screen, the canvas has the
    // same coordinates as the scene.
    canvas->paint(*elsewhere->addChild(square(kRed)));
    EXPECT_EQ(colorAt({100, 100}), kRed);
    canvas->paint(*square(kBlue, {900, 700}));
    EXPECT_EQ(colorAt({100, 100}), kRed);
    EXPECT_EQ(colorAt({900, 700}), kBlue);

    canvas->clear();
    const Image cleared = canvas->snapshot();
    EXPECT_EQ(std::ranges::count(cleared.pixels(), kTransparent), 1024 * 768);
}

TEST_F(DrawingTest, CuttingAndClippingWorkInsideARenderTexture) {
    const auto canvas = makeNode<RenderTexture>();
    const auto clip = makeNode<ClippingNode>(square(kWhite), 0.5f);
    clip->add<ColorLayer>(kRed);
    canvas->paint(*clip);
    const auto cutter = steps();
    cutter->setBlend(kBlendCut);
    canvas->paint(*cutter);

    const Image image = canvas->snapshot();
    // Cutting takes away as much alpha as the cutter has: all of it at x = 70, 100 of 255 at 100,
    // which leaves 155, and none at 130. At 160 the clip let nothing be painted.
    EXPECT_EQ(colorIn(image, 70, 100), kTransparent);
    EXPECT_THAT(colorIn(image, 100, 100), LooksLike(kRed.withAlpha(155)));
    EXPECT_EQ(colorIn(image, 130, 100), kRed);
    EXPECT_EQ(colorIn(image, 160, 100), kTransparent);
}

TEST_F(DrawingTest, ASavedPictureIsUprightWithStraightAlphaAndIsReadAnewWhenRewritten) {
    const auto canvas = makeNode<RenderTexture>();
    canvas->paint(*square({200, 100, 0, 128}));
    ASSERT_TRUE(canvas->save("Shoes.png"));
    const Image saved = textures().loadImage("Shoes.png").value();
    EXPECT_THAT(colorIn(saved, 100, 100), LooksLike(Color{200, 100, 0, 128}));
    // Row 100 from the top is far from the square, which lies near the bottom; a picture saved
    // upside down would have colour here.
    EXPECT_EQ(saved.at(100, 100), kTransparent);

    // Using the first picture before the file is rewritten gives any kept texture the chance to be
    // stale when the second sprite asks for the same name.
    scene().add<Sprite>("Shoes.png");
    canvas->paint(*square(kBlue));
    ASSERT_TRUE(canvas->save("Shoes.png"));
    scene().add<Sprite>("Shoes.png")->setPosition({512, 384});
    EXPECT_EQ(colorAt({100, 100}), kBlue);
}

TEST_F(DrawingTest, StampsAreBatchedAndWhatCannotShowIsSkipped) {
    scene().addChild(steps())->setPosition({-100, 0});
    scene().addChild(steps())->setOpacity(0);
    engine_.draw();
    EXPECT_EQ(renderer().drawCalls(), 0);

    const auto canvas = makeNode<RenderTexture>();
    const auto stamp = square(kRed);
    stamp->setScale(0.04f);
    for (int i = 0; i < 3000; ++i) {
        // The integer division puts three stamps on each x from 0 to 999. Each is 4 units wide, so
        // together they cover the row without gaps.
        stamp->setPosition({i / 3, 100});
        canvas->paint(*stamp);
    }
    const Image image = canvas->snapshot();
    EXPECT_LE(renderer().drawCalls(), 2);
    EXPECT_GE(std::ranges::count(image.row(768 - 100), kRed), 1000);
}

TEST_F(DrawingTest, AScreenLimitKeepsAFramesDrawingInsideItButLeavesTargetsWhole) {
    Renderer& drawing = renderer();
    const auto pixelAt = [&](const Image& shot, Point point) {
        const Point pixel = point * drawing.pixelDensity();
        return shot.at(static_cast<int>(pixel.x), shot.height() - 1 - static_cast<int>(pixel.y));
    };
    drawing.beginFrame();
    drawing.limitScreen(Rect::from({400, 300}, {48, 40}));  // 60 by 40 pixels
    drawing.fillRect(Rect::from({600, 600}, {10, 10}), kIdentity, kBlue);
    drawing.flush();
    EXPECT_EQ(drawing.drawCalls(), 0);

    const auto canvas = makeNode<RenderTexture>();
    canvas->paint(*square(kBlue));
    // Painting the canvas has changed the target. Back on the screen the limit applies again, so a
    // fill of the whole design space colours just 60 by 40 pixels, while the canvas keeps its full
    // square.
    drawing.setTarget(nullptr);
    drawing.fillRect(Rect::from({0, 0}, {1024, 768}), kIdentity, kRed);
    const Image limited = drawing.readScreen();
    EXPECT_EQ(std::ranges::count(limited.pixels(), kRed), 60 * 40);
    EXPECT_EQ(pixelAt(limited, {401, 301}), kRed);
    EXPECT_EQ(pixelAt(limited, {447, 339}), kRed);
    EXPECT_EQ(pixelAt(limited, {449, 320}), kBlack);
    EXPECT_EQ(pixelAt(limited, {399, 320}), kBlack);
    EXPECT_EQ(pixelAt(limited, {420, 341}), kBlack);
    EXPECT_EQ(std::ranges::count(canvas->snapshot().pixels(), kBlue), 100 * 100);

    // A new frame starts without the limit, so the same fill now reaches every pixel of the
    // surface.
    drawing.beginFrame();
    drawing.fillRect(Rect::from({0, 0}, {1024, 768}), kIdentity, kRed);
    const Image whole = drawing.readScreen();
    EXPECT_EQ(std::ranges::count(whole.pixels(), kRed), 1280 * 768);
}

}  // namespace
}  // namespace engine
