/*
 * Draws labels on a black stage and checks them both by what they report, such as lines, size and
 * font size, and by the pixels that appear. ink() turns a screenshot into a box in screen points,
 * which can then be compared with the label's own box. No time passes between a setter and its
 * check, so a change must take effect at once.
 */
#include "engine/text/label.h"

#include <algorithm>

#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Labels : public Stage {
protected:
    explicit Labels(PixelSize surface = {1024, 768}) : Stage(surface) { borrowAsset("fallback.ttf"); }

    /// A label with its lower-left corner at (100, 100).
    Label* addLabel(std::string text, const Font& font = Font::system(40)) {
        auto* label = scene().add<Label>(std::move(text), font);
        label->setAnchor({0, 0});
        label->setPosition({100, 100});
        return label;
    }

    /// The box around all that is drawn, in screen points.
    Rect ink() {
        const Image shot = engine_.screenshot();
        std::optional<Rect> box;
        for (int row = 0; row < shot.height(); ++row) {
            for (int column = 0; column < shot.width(); ++column) {
                // Everything that is not pure black counts, including the faint edge pixels of a
                // letter.
                if (shot.at(column, row) == kBlack) continue;
                // Image rows count from the top and points from the bottom, and the half picks the
                // middle of a pixel. With 768 rows at density 1, row 0 gives y = 767.5 and row 767
                // gives 0.5.
                const Point point = Point{column + 0.5f, shot.height() - row - 0.5f} / engine_.renderer.pixelDensity();
                // The first pixel starts a box of no size. Starting from an empty Rect instead
                // would always draw the origin into the result.
                box = box ? Rect::enclosing({box->origin(), {box->right, box->top}, point}) : Rect::from(point, {});
            }
        }
        return box.value_or(Rect{});
    }
};

TEST_F(Labels, DrawInTheirColourInsideABoxThatFollowsTheText) {
    auto* label = addLabel("I", Font::system(200));
    label->setColor({255, 128, 0});
    EXPECT_THAT(colorAt(ink().center()), LooksLike(Color(255, 128, 0)));
    label->setText("Happy");
    const Rect drawn = ink();
    // The intersection equals the ink just when the ink lies wholly inside the box.
    EXPECT_EQ(drawn.intersection(label->boundingBox()), drawn);
    EXPECT_GT(drawn.width(), 0.95f * label->size().width);
    label->setText("");
    EXPECT_TRUE(ink().isEmpty());
    EXPECT_TRUE(label->boundingBox().isEmpty());
}

TEST_F(Labels, WrapAtBlanksAndKeepAllOthers) {
    auto* label = addLabel("  one  two three\n\nfour");
    EXPECT_THAT(label->lines(), ElementsAre("  one  two three", "", "four"));
    const float lineHeight = label->size().height / 3;
    // A height of 0 sets no limit: the text grows to four lines. The blank at the break is
    // dropped, while the leading and the double ones stay.
    label->setBox({220, 0});
    EXPECT_THAT(label->lines(), ElementsAre("  one  two", "three", "", "four"));
    EXPECT_FLOAT_EQ(label->size().height, 4 * lineHeight);
    label->setText("   I");
    EXPECT_GT(ink().left, 125);
    label->setText("éé");
    // Narrower than one letter, so the word itself is broken, with at least one letter on a line
    // and never between the two bytes of an é.
    label->setBox({5, 0});
    EXPECT_THAT(label->lines(), ElementsAre("é", "é"));
}

TEST_F(Labels, ShrinkOnlyAsFarAsNeeded) {
    auto* label = addLabel("Let us decorate the hall with marigolds and lamps");
    label->setBox({300, 80});
    // Without shrinking, the text runs out below the box, which shows that the next step has
    // something to do.
    EXPECT_LT(ink().bottom, 100);
    label->setShrinkToFit(true);
    const Rect drawn = ink();
    EXPECT_EQ(drawn.intersection({100, 100, 400, 180}), drawn);
    EXPECT_GT(label->shownFontSize(), 20);
    label->setText("Congratulationssssss");
    // A long word is made smaller rather than broken when shrinking is on.
    EXPECT_EQ(label->lines().size(), 1u);
    label->setText("Yes");
    // The size is worked out afresh from the font's 40 points, not from the size last shown.
    EXPECT_EQ(label->shownFontSize(), 40);
}

TEST_F(Labels, ShrinkByWholePointsToTheLargestSizeThatFitsOrElseTheSmallest) {
    const std::string text = "Help the bride choose the loveliest bangles, then tap the gift to see them shine";
    // Measures with a label that wraps but does not shrink, so it gives the height the text needs
    // at exactly this size.
    const auto heightAt = [&](float size, float width) {
        auto* probe = addLabel(text, Font::system(size));
        probe->setBox({width, 0});
        return probe->size().height;
    };
    for (const Size box : {Size{260, 120}, Size{500, 60}, Size{140, 300}}) {
        // The odd half makes the steps visible: going down by whole points from 40.5 always leaves
        // .5. The boxes must be too small for the full size, or the check one point higher would
        // prove nothing.
        auto* label = addLabel(text, Font::system(40.5f));
        label->setBox(box);
        label->setShrinkToFit(true);
        const float size = label->shownFontSize();
        EXPECT_EQ(size - std::floor(size), 0.5f) << box.width;
        EXPECT_LE(heightAt(size, box.width), box.height) << box.width;
        EXPECT_GT(heightAt(size + 1, box.width), box.height) << box.width;
    }
    auto* tiny = addLabel(text);
    tiny->setBox({30, 10});
    tiny->setShrinkToFit(true);
    // Even 4 points do not fit this box; the size stops there all the same.
    EXPECT_EQ(tiny->shownFontSize(), 4);
}

TEST_F(Labels, AlignAtTheTopOfTheirBox) {
    auto* label = addLabel("HH");
    label->setBox({400, 300});
    EXPECT_NEAR(ink().left, 100, 5);
    // The box reaches from 100 to 400 in height and to 500 on the right. The ink starts a little
    // below the top, as a line leaves room above its capitals.
    EXPECT_NEAR(ink().top, 390, 10);
    label->setAlignment(Label::Alignment::Center);
    EXPECT_NEAR(ink().center().x, 300, 2);
    label->setAlignment(Label::Alignment::Right);
    EXPECT_NEAR(ink().right, 500, 5);
}

TEST_F(Labels, ShowAStrayControlCodeAsAnApostrophe) {
    // U+0092 is a control code, but 0x92 is the apostrophe in Windows-1252. The shown lines
    // replace it, while text() returns what was given.
    const auto* label = addLabel("Let\u0092s go");
    EXPECT_THAT(label->lines(), ElementsAre("Let's go"));
    EXPECT_EQ(label->text(), "Let\u0092s go");
}

TEST_F(Labels, BadFontsAreReportedAndShowNothing) {
    addAsset("empty.ttf", "");
    // The first 300 bytes begin like a real font, so this one fails later than the empty file
    // does.
    addAsset("cut.ttf", readFile(builtAssetDir() / "fallback.ttf")->substr(0, 300));
    for (const char* file : {"absent.ttf", "empty.ttf", "cut.ttf"}) {
        EXPECT_TRUE(addLabel("Hello", {file, 40})->boundingBox().isEmpty());
    }
    EXPECT_TRUE(ink().isEmpty());
    EXPECT_THAT(noted("missing"), ElementsAre("absent.ttf", "empty.ttf", "cut.ttf"));
}

class LabelsOnALargeSurface : public Labels {
protected:
    // TEST_F builds its fixture without arguments, so another surface size needs a class of its
    // own.
    LabelsOnALargeSurface() : Labels({4096, 768}) {}
};

TEST_F(LabelsOnALargeSurface, StaySharpAndKeepTheirPlace) {
    const auto* label = addLabel("HHHH");
    const Rect drawn = ink();
    EXPECT_NEAR(drawn.right, label->boundingBox().right, 5);
    // Eight upright strokes have 16 edges; stretched from the design size, each would be at least 4 pixels wide.
    const Image shot = engine_.screenshot();
    // The surface is stretched in width alone, so a point is still one row high. Six rows above
    // the foot of the letters, the line crosses the upright strokes and misses the crossbars.
    const auto row = shot.row(768 - static_cast<int>(drawn.bottom) - 6);
    // Two grey pixels for each of the 16 edges make 32; a stretched picture would have at least
    // 64.
    EXPECT_LE(std::ranges::count_if(row, [](Color pixel) { return pixel.r > 10 && pixel.r < 245; }), 32);
}

}  // namespace
}  // namespace engine
