#include "kit/paint/shoe_painter.h"

#include "easel.h"

namespace wedding {
namespace {

using testing::ElementsAre;

/// The pattern is green left of x 100 and transparent from there on; a rub covers both sides.
class ShoePainter : public Easel {
protected:
    static constexpr PixelSize kCanvas{200, 200};
    static constexpr Point kOnPattern{90, 100};
    static constexpr Point kInGap{110, 100};

    ShoePainter() {
        Image pattern(kCanvas);
        for (int row = 0; row < kCanvas.height; ++row) std::ranges::fill(pattern.row(row).first(100), kGreen);
        addImage("pattern.png", pattern);
        addImage("paper.png", Image(kCanvas, kWhite));
        painter_ = scene().add<ZoSpriteFloodFill>();
        painter_->createTexture(Sprite("paper.png"), "paper.png");
        painter_->setBrushSize(0.6f);
    }

    /// Both return the paint on the pattern and in its gap.
    std::pair<Color, Color> rubColor(Color color) { return rub("paper.png", color, false); }
    std::pair<Color, Color> rubPattern() { return rub("pattern.png", kRed, true); }

    std::pair<Color, Color> rub(std::string_view file, Color color, bool pattern) {
        painter_->Change_Texture(file, color, pattern);
        stroke({60, 100}, {140, 100});
        return {painter_->paintAt(kOnPattern), painter_->paintAt(kInGap)};
    }

    ZoSpriteFloodFill* painter_;
};

TEST_F(ShoePainter, AColourMixesWithThePatternBelowButReplacesAColour) {
    EXPECT_EQ(rubPattern(), std::pair(kGreen, kTransparent));
    EXPECT_EQ(rubColor(kBlue), std::pair(Color{0, 127, 127}, kBlue));
    EXPECT_EQ(rubColor(kRed), std::pair(Color{127, 127, 0}, kRed));
    EXPECT_THAT(colorAt(kOnPattern), LooksLike(Color{127, 127, 0}));
}

TEST_F(ShoePainter, APatternHalvesTheColourBelowAndWipesTheEarlierPattern) {
    rubColor(kRed);
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(rubPattern(), std::pair(Color{127, 0, 0, 127}, kRed));

    addImage("gaps.png", Image(kCanvas));
    EXPECT_EQ(rub("gaps.png", kWhite, true), std::pair(kRed, kRed));
    EXPECT_EQ(rubColor(kBlue), std::pair(kBlue, kBlue));
}

TEST_F(ShoePainter, ASmallerBrushKeepsTheOutlineOfTheFirst) {
    painter_->setBrushSize(0.25f);
    dab({103, 103});
    EXPECT_EQ(paintedBox(*painter_, kCanvas), (Rect{100, 100, 128, 128}));
}

TEST_F(ShoePainter, LeavesATouchAloneThatBeganWhileItCouldNotDraw) {
    painter_->canDraw = false;
    input().touchDown(0, {60, 100});
    painter_->canDraw = true;
    input().touchMove(0, {140, 100});
    EXPECT_EQ(paintedBox(*painter_, kCanvas), Rect{});
}

TEST_F(ShoePainter, SoundsAtMostEvery550Milliseconds) {
    dab(kInGap);
    painter_->isEraser = true;
    pass(0.5s);
    dab(kInGap);
    EXPECT_THAT(noted("effect"), ElementsAre("nail paint apply.mp3"));
    pass(0.1s);
    dab(kInGap);
    EXPECT_THAT(noted("effect"), ElementsAre("nail paint apply.mp3", "nial paint remover.mp3"));
}

/// The game's round brush: its 96 pixels cover 67.2 at the first scale and 57.6 at the second, so that both boxes end
/// in a part of a pixel.
class ShoeBrush : public Easel {
protected:
    ShoeBrush() {
        borrowAsset("Pencil_Brush.png");
        addImage("paper.png", Image({300, 300}, kWhite));
        painter_ = scene().add<ZoSpriteFloodFill>();
        painter_->createTexture(Sprite("paper.png"), "paper.png");
        painter_->setBrushSize(0.6f);
        painter_->Change_Texture("paper.png", kRed, false);
    }

    /// The painted pixels along a line, counted from its start.
    std::vector<int> paintedAlong(Point start, Point step) const {
        std::vector<int> painted;
        for (int along = 0; along < 300; ++along)
            if (painter_->paintAt(start + step * static_cast<float>(along)) == kRed) painted.push_back(along);
        return painted;
    }

    ZoSpriteFloodFill* painter_;
};

TEST_F(ShoeBrush, AStrokeLeavesNoLineBare) {
    // Each line across a stroke, from its start to its end, is painted without a gap.
    const struct {
        Point from, to;
        /// Across the stroke.
        Point step;
    } cases[] = {
        {{20, 40}, {140, 40}, {0, 1}},
        {{220, 100}, {220, 220}, {1, 0}},
    };
    for (const auto& [from, to, step] : cases) {
        stroke(from, to);
        const Point along = (to - from) / distance(from, to);
        for (float moved = 5; moved < distance(from, to); ++moved) {
            const Point start = from + along * moved - step * (from.x * step.x + from.y * step.y);
            const std::vector<int> painted = paintedAlong(start, step);
            ASSERT_GT(painted.size(), 50u);
            ASSERT_EQ(painted.back() - painted.front() + 1, std::ssize(painted))
                << "a bare line across the stroke from " << from.x << ", " << from.y << " at " << start.x << ", "
                << start.y;
        }
    }
}

}  // namespace
}  // namespace wedding
