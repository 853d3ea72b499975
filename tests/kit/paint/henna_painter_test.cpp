/*
 * Checks a painter that stamps a brush along a finger's path and so uncovers a picture. Strokes go
 * in through the stage's touch input; results are read from the painter's own pixels, from the
 * screen and from the log of sounds. Most tests share one painter whose lower-left corner is the
 * screen's, so both use the same coordinates. Change_Texture switches picture and mode, and
 * ClearTexture wipes the paint between steps.
 */
#include "kit/paint/henna_painter.h"

#include "easel.h"

namespace wedding {
namespace {

using testing::IsEmpty;
using Painter = ZoSpriteFloodFillMahendi;

/// The canvas covers the screen from (0, 0) to (400, 300), and the brush is a square of 20.
class HennaPainter : public Easel {
protected:
    static constexpr PixelSize kCanvas{400, 300};

    HennaPainter() {
        addImage("fresh.png", Image(kCanvas, kRed));
        addImage("dark.png", Image(kCanvas, kGreen));
        addImage("dry.png", Image(kCanvas, kBlue));
        painter_ = addPainter(&scene(), "fresh.png", {200, 150}, 1, Painter::kHennaView, 0.5f);
    }

    Rect painted() const { return paintedBox(*painter_, kCanvas); }

    Painter* painter_;
};

TEST_F(HennaPainter, StampsEveryFourUnitsWithTheBrushOffCentre) {
    // A brush of 20 stamps 4 right of and 4 above the finger. From 100 to 110 the stamps fall at
    // 100, 104 and 108, so their centres run from 104 to 112 and the box from 94 to 122. A move of
    // 1 unit stamps nothing, and boxes are cut at the canvas.
    const struct {
        Point from, to;
        Rect expected;
    } cases[] = {
        {{100, 100}, {101, 100}, {}},
        {{100, 100}, {104.5, 100}, {94, 94, 114, 114}},
        {{100, 100}, {110, 100}, {94, 94, 122, 114}},
        {{100, 100}, {100, 90}, {94, 86, 114, 114}},
        {{2.5, 2.5}, {0, 2.5}, {0, 0, 16, 16}},
        {{395, 295}, {900, 295}, {389, 289, 400, 300}},
        {{600, 500}, {700, 600}, {}},
    };
    for (const auto& [from, to, expected] : cases) {
        painter_->ClearTexture();
        stroke(from, to);
        EXPECT_EQ(painted(), expected) << "from " << from.x << " to " << to.x;
    }
}

TEST_F(HennaPainter, ShowsThePictureUprightAndInPlaceWithoutAFringe) {
    Image picture({100, 100}, kRed);
    // Rows count from the top, so the upper half is a half-transparent blue, which over black
    // shows as 128.
    for (int row = 0; row < 50; ++row) std::ranges::fill(picture.row(row), kBlue.withAlpha(128));
    addImage("halves.png", picture);
    auto* squeezed = scene().add<Layer>();
    // The squeeze works from the middle of the screen at 512: a picture at 712 appears at 512 +
    // 200 * 0.8 = 672.
    squeezed->setScaleX(0.8f);
    addPainter(squeezed, "halves.png", {712, 500}, 0, 0, 0.5f);

    stroke({672, 440}, {672, 560});
    EXPECT_THAT(colorAt({672, 470}), LooksLike(kRed));
    EXPECT_THAT(colorAt({672, 530}), LooksLike(Color{0, 0, 128}));
    const Image shot = engine_.screenshot();
    // The brush is white while the picture has no green at all, so green anywhere would be the
    // brush showing through.
    EXPECT_TRUE(std::ranges::all_of(shot.pixels(), [](Color pixel) { return pixel.g == 0; })) << "white shows";
}

TEST_F(HennaPainter, ShowsEveryStrokeUntilItIsCleared) {
    dab({50, 50});
    dab({350, 250});
    // These points lie just inside opposite corners of the two stamps, which cover 44 to 64 and
    // 344 to 364 across.
    for (const Point corner : {Point{44, 44}, Point{363, 263}}) EXPECT_THAT(colorAt(corner), LooksLike(kRed));

    painter_->ClearTexture();
    // New paint well away from the old spots: wiped strokes must not come back with it.
    dab({20, 20});
    dab({390, 290});
    for (const Point wiped : {Point{50, 50}, Point{350, 250}}) EXPECT_THAT(colorAt(wiped), LooksLike(kBlack));
}

TEST_F(HennaPainter, CottonAndDryerRepaintOnlyWhatIsPaintedAtTheirOffsets) {
    stroke({50, 200}, {150, 200});
    const Rect design = painted();

    painter_->Change_Texture("dark.png", Painter::kDarkened);
    stroke({60, 100}, {60, 152});
    painter_->Change_Texture("dry.png", Painter::kDried);
    // In this mode the paint lands far from the finger: a dab at (330, 100) reaches (130, 200).
    dab({330, 100});
    EXPECT_EQ(painter_->paintAt({60, 200}), kGreen);
    EXPECT_EQ(painter_->paintAt({100, 200}), kRed);
    EXPECT_EQ(painter_->paintAt({130, 200}), kBlue);
    EXPECT_EQ(painted(), design);

    painter_->ClearTexture();
    dab({330, 100});
    EXPECT_EQ(painted(), Rect{});
}

TEST_F(HennaPainter, ANewBrushSizeReturnsToTheFreshLayer) {
    painter_->Change_Texture("dark.png", Painter::kDarkened);
    painter_->setBrushSize(0.25f);
    dab({100, 100});
    // The offset shrinks with the brush: 40 * 0.25 = 10 wide, centred 2 units from the finger at
    // 102.
    EXPECT_EQ(painted(), (Rect{97, 97, 107, 107}));
    EXPECT_EQ(painter_->paintAt({100, 100}), kRed);
}

TEST_F(HennaPainter, OnlyBrushPixelsAboveTheThresholdPaint) {
    Image brush({10, 10}, kWhite.withAlpha(20));
    // Two pixels in the brush's top row are one step above the alpha of 20 that still paints
    // nothing. With the stamp covering 100 to 110, they mark the outer ends of one row at height
    // 109.
    brush.at(1, 0) = brush.at(8, 0) = kWhite.withAlpha(21);
    addImage("drawingBrush.png", brush);
    const Painter* fine = addPainter(&scene(), "fresh.png", {200, 150}, 1, 0, 1);
    dab({103, 103});
    EXPECT_EQ(paintedBox(*fine, kCanvas), (Rect{101, 109, 109, 110}));
    EXPECT_EQ(fine->paintAt({105, 109}), kTransparent);
}

TEST_F(HennaPainter, CutsPicturesAndBrushesThatAreTooLarge) {
    addImage("huge.png", Image({820, 1020}, kRed));
    Painter* huge = addPainter(&scene(), "huge.png", {410, 10}, 1, 0, 5);
    dab({260, 160});
    // Off the canvas, only a finger that goes on is heard: one that stays is a hand resting on the glass.
    stroke({842, 530}, {830, 530});
    // The picture is cut to 800 x 1000 about its centre, so its corner lies at (10, -490) and the
    // finger at (250, 650) within it. The brush of 200 is cut to 100. The smaller area leaves out
    // the second stroke's paint in the upper right corner.
    EXPECT_EQ(paintedBox(*huge, {600, 900}), (Rect{200, 600, 300, 700}));
    EXPECT_EQ(paintedBox(*huge, {820, 1020}), (Rect{200, 600, 800, 1000}));

    huge->Change_Texture("dark.png", Painter::kFresh);  // a smaller picture lies in the lower-left corner
    dab({410, -190});
    EXPECT_EQ(paintedBox(*huge, {600, 500}), (Rect{350, 250, 400, 300}));
}

TEST_F(HennaPainter, PaintsNothingWithoutLeaveOrWithoutItsFiles) {
    painter_->canDraw = false;
    const Painter* blank = scene().add<Painter>();
    const Painter* lost = addPainter(&scene(), "lost.png", {200, 150}, 1, Painter::kNailView, 0.5f);
    input().touchDown(0, {100, 100});
    input().touchMove(0, {200, 100});
    // The cast gives the three pointers one type, which the braced list needs.
    for (const Painter* painter : {blank, lost, &std::as_const(*painter_)})
        EXPECT_EQ(paintedBox(*painter, kCanvas), Rect{});
    EXPECT_THAT(noted("effect"), IsEmpty());

    painter_->canDraw = true;  // as a scene does when this very touch picks a tool up
    // Paint starts from the finger's last place, 200, and not from where it landed. The way it
    // went without leave stays blank.
    input().touchMove(0, {210, 100});
    EXPECT_EQ(painted(), (Rect{194, 94, 222, 114}));
}

TEST_F(HennaPainter, PaintsUnderEveryFingerBesideOneThatRests) {
    input().touchDown(0, {300, 200});
    stroke({50, 50}, {90, 50}, 1);
    EXPECT_EQ(painter_->paintAt({70, 50}), kRed);

    input().touchDown(2, {50, 250});
    input().touchDown(1, {150, 250});
    // The two fingers move in turn, so each needs its own last place for its stroke.
    input().touchMove(2, {90, 250});
    input().touchMove(1, {190, 250});
    for (const Point point : {Point{70, 250}, Point{170, 250}}) EXPECT_EQ(painter_->paintAt(point), kRed);
    EXPECT_EQ(painter_->paintAt({300, 200}), kTransparent) << "the resting finger has not moved";
}

TEST_F(HennaPainter, SoundsOverThePictureAtMostEvery720Milliseconds) {
    input().touchDown(0, {100, 100});
    // The stroke crosses the picture but ends to the right of it, and that makes no sound.
    input().touchMove(0, {500, 100});
    EXPECT_THAT(noted("effect"), IsEmpty());
    for (int frames = 0; frames < 60; ++frames) {
        input().touchMove(0, {100, 100 + 2 * frames});
        // At 60 frames a second, 43 frames are 717 ms and 44 are 733 ms, so the second sound comes
        // at frame 44.
        EXPECT_EQ(noted("effect").size(), frames < 44 ? 1 : 2) << frames;
        frame();
    }
}

TEST_F(HennaPainter, EachViewAndModeHasItsSoundAndOnlyTheCottonOutlastsTheFinger) {
    const struct {
        int view, mode;
        std::vector<std::string> sounds;
    } cases[] = {
        {50, 0, {"haldi apply.mp3"}},
        {51, 0, {"nail paint apply.mp3"}},
        {52, 0, {"nail paint apply.mp3"}},
        {52, 2, {}},
        {0, 0, {}},
        {52, 1, {"cotton ball.mp3"}},
    };
    for (const auto& [view, mode, sounds] : cases) {
        // Longer than the 720 ms between sounds, so one case cannot silence the next.
        pass(1s);
        entries_.clear();
        painter_->setCurrentView(view);
        painter_->Change_Texture("fresh.png", mode);
        dab({300, 100});
        EXPECT_EQ(noted("effect"), sounds) << view << " " << mode;
        // The dab has already lifted the finger, so a sound still playing here has outlasted it.
        EXPECT_EQ(audio().playingEffects().empty(), mode != Painter::kDarkened);
    }
    // Relies on the cotton being the last case in the table.
    EXPECT_TRUE(audio().isEffectPlaying(state().TagSFX));
}

}  // namespace
}  // namespace wedding
