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

}  // namespace
}  // namespace wedding
