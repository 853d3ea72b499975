/*
 * Plays the hand and foot decoration scenes through simulated touches and judges them by the nodes
 * that show, the sounds heard and the colour of a nail. A Limb holds what differs between the two
 * scenes, and start() stores one before it enters the scene. The helpers for file names and the
 * nail read that stored limb, so start() has to run before them. Tests on EitherLimb run once for
 * the hand and once for the foot, while those on Ornaments use the hand unless they pass another
 * limb. The later tests put a second finger or a palm on the glass and check that the playing
 * finger's work goes on.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "kit/sprites.h"
#include "support/beside_a_palm.h"
#include "support/playthrough.h"
#include "support/wandering.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The scene name is also the prefix of its image files: on the hand, thumbnail(1, 2) gives
// HandDecoration_Panel_1_2.png and worn(1, 2) gives HandDecoration_Used_1_2.png.
struct Limb {
    // Ends the name of each parameterised test too, so it must stay made of letters, digits and
    // underscores.
    std::string scene;
    std::string thumbnails;
    /// A point of the layer on one of the nails.
    Point nail;
    std::string closingLine;
};

const Limb kHand{"HandDecoration", "Panel", {538, 706}, "Well done! she likes your creativity, thank you so much.mp3"};
const Limb kFoot{"LegDecoration",
                 "PanelThumb",
                 {430, 668},
                 "Your selection sense is awesome, her feet looks beautiful, thank you so much.mp3"};

// These count from 1 because they go into the file names as they are. Rings are open when the
// scene starts, which is why tests may place one without calling open().
constexpr int kRings = 1, kBracelets = 2, kNailPaint = 3;

class Ornaments : public Playthrough {
protected:
    void start(const Limb& limb = kHand) {
        limb_ = limb;
        scene(limb.scene);
    }
    std::string thumbnail(int category, int number) const {
        return fmt::format("{}_{}_{}_{}.png", limb_.scene, limb_.thumbnails, category, number);
    }
    std::string worn(int category, int number) const {
        return fmt::format("{}_Used_{}_{}.png", limb_.scene, category, number);
    }
    void open(int category) { tap(fmt::format("{}_MainThumb_{}.png", limb_.scene, category)); }
    // The wait lets the turn finish. Tests that need a touch in the middle of a turn tap the arrow
    // themselves.
    void turnPage() {
        tap("Panel_Next.png");
        wait(0.5s);
    }
    // The ring's thumbnail must be on the page that shows, so without a page turn the number is 1
    // to 3.
    Node& placeRing(int number) {
        tap(thumbnail(kRings, number));
        return node(worn(kRings, number));
    }
    // A level stroke 40 units long with the nail point at its middle, so the brush passes over the
    // point whose colour is read.
    void brushNail() { drag({inLayer(limb_.nail - Point{20, 0}), inLayer(limb_.nail + Point{20, 0})}); }
    // The child tagged 103 is there whether the ring is selected or not; its visibility alone
    // tells the two apart.
    bool isSelected(const Node& ring) { return ring.childWithTag(103)->isVisible(); }

    static constexpr std::string_view kRotateHandle = "Ph9_Sticker_Frame_Action_1.png";
    static constexpr std::string_view kDeleteHandle = "Ph9_Sticker_Frame_Action_2.png";
    static constexpr std::string_view kScaleHandle = "Ph9_Sticker_Frame_Action_3.png";

    Limb limb_;
};

class EitherLimb : public Ornaments, public testing::WithParamInterface<Limb> {
protected:
    /// Taps all eleven ornaments of a category, and hands each to `check` as it is worn.
    void tryAll(int category, const std::function<void(Node&)>& check) {
        // A page holds three ornaments, so the turns come after 3, 6 and 9, and 10 and 11 lie on
        // the last page.
        for (int number = 1; number <= 11; ++number) {
            // A failure here leaves tryAll but not the test that called it, which goes on with its
            // next step.
            ASSERT_TRUE(shows(thumbnail(category, number))) << number;
            tap(thumbnail(category, number));
            check(node(worn(category, number)));
            if (number % 3 == 0) turnPage();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Ornaments, EitherLimb, testing::Values(kHand, kFoot),
                         [](const auto& each) { return each.param.scene; });

TEST_P(EitherLimb, IsPlayedToItsEndAndLeft) {
    start(GetParam());
    tryAll(kRings, [&](Node& ring) { EXPECT_TRUE(isSelected(ring)); });
    open(kBracelets);
    tryAll(kBracelets, [&](Node& bracelet) { EXPECT_TRUE(bracelet.isShown()); });

    // Read once the jewellery is on, so that nothing but the brush comes between this colour and
    // the later ones.
    const Color bare = colorAt(inLayer(limb_.nail));
    brushNail();
    EXPECT_EQ(colorAt(inLayer(limb_.nail)), bare) << "the brush paints only in its own category";
    open(kNailPaint);
    EXPECT_FALSE(shows("Makeup_Panel_R.png"));
    // Rings and bracelets alone do not complete the scene; the button becomes busy after the first
    // stroke of nail paint.
    EXPECT_FALSE(node("SettingLevel.png").isBusy());
    brushNail();
    EXPECT_NE(colorAt(inLayer(limb_.nail)), bare);
    EXPECT_FALSE(shows("HD_Brush.png"));
    EXPECT_TRUE(node("SettingLevel.png").isBusy());

    // A stroke after completion, to show that the completion sound is not played a second time.
    brushNail();
    waitForSound(limb_.closingLine, 1.1s);
    EXPECT_THAT(sounds(), Contains("PhaseCompleteParticle.mp3").Times(1));
    tap("SettingLevel.png");
    // Leaving the scene must not cut off the closing line, so this is checked right after the tap
    // on the button.
    EXPECT_THAT(playingSounds(), Contains(limb_.closingLine));
    waitForScene("LevelScreen", 1s);
}

TEST_P(EitherLimb, SparklesLieOnTheJewellery) {
    start(GetParam());
    const auto check = [](Node& ornament) {
        std::string error;
        const Image picture = Image::decode(files().read(fileOf(ornament)).value(), error).value();
        for (const auto& child : ornament.children()) {
            if (fileOf(*child) != "Ph9_Sticker_Shine.png") continue;
            // Node positions count upwards from the bottom and image rows downwards from the top:
            // in a picture 100 high, a sparkle at y 30 is looked up in row 70.
            const glm::ivec2 pixel{child->position().x, ornament.size().height - child->position().y};
            EXPECT_GT(picture.at(pixel.x, pixel.y).a, 200) << fileOf(ornament) << " at " << pixel.x << ", " << pixel.y;
        }
    };
    tryAll(kRings, check);
    open(kBracelets);
    tryAll(kBracelets, check);
}

TEST_F(Ornaments, OneBraceletIsWornAndItsMarkSurvivesAChangeOfCategory) {
    start();
    open(kBracelets);
    tap(thumbnail(kBracelets, 1));
    tap(thumbnail(kBracelets, 2));
    EXPECT_EQ(node(thumbnail(kBracelets, 1)).color(), kWhite);
    // The one sparkle left belongs to the second bracelet, so choosing it took off the first
    // together with its children.
    EXPECT_EQ(nodes("Ph9_Sticker_Shine.png").size(), 1u) << "the first bracelet's four are gone";

    open(kRings);
    // Ring 2 has the same number as the chosen bracelet, so a mark kept by number alone would show
    // here.
    EXPECT_EQ(node(thumbnail(kRings, 2)).color(), kWhite);
    open(kBracelets);
    EXPECT_EQ(node(thumbnail(kBracelets, 2)).color(), kChosenGrey);

    tap(thumbnail(kBracelets, 2));
    EXPECT_FALSE(shows(worn(kBracelets, 2)));
    EXPECT_EQ(node(thumbnail(kBracelets, 2)).color(), kWhite);
}

TEST_F(Ornaments, AChangeOfCategoryDuringAPageTurnShowsOnlyTheFirstPage) {
    start();
    // No wait follows, so the category changes while the page is still turning. The second later
    // on gives a leftover turn time to show itself.
    tap("Panel_Next.png");
    open(kBracelets);
    wait(1s);
    for (int number = 1; number <= 11; ++number) EXPECT_EQ(shows(thumbnail(kBracelets, number)), number <= 3) << number;
}

TEST_F(Ornaments, AnOrnamentThatFoldsAwayStillAnswersATap) {
    start();
    // Taken before the turn, because the thumbnail moves as it folds and its place could not be
    // asked for afterwards.
    const Point second = at(thumbnail(kRings, 2));
    tap("Panel_Next.png");
    tap(second);
    EXPECT_THAT(nodes(worn(kRings, 2)), Not(IsEmpty()));
    wait(0.5s);
    EXPECT_FALSE(shows(thumbnail(kRings, 2))) << "it has folded away all the same";
    EXPECT_TRUE(shows(thumbnail(kRings, 5)));
}

TEST_F(Ornaments, AFoldedEntryIsNotHitOnItsBottomLine) {
    start();
    turnPage();
    // The turn is over by now, so unlike an entry still folding, ring 1 must no longer answer.
    tap(inLayer({1080, 508}));
    EXPECT_THAT(nodes(worn(kRings, 1)), IsEmpty());
}

TEST_F(Ornaments, PromptsAreSaidOnceAndPraiseWaitsForQuiet) {
    start(kFoot);
    open(kRings);
    EXPECT_THAT(takeSounds(), IsEmpty()) << "the rings are open already";
    placeRing(1);
    EXPECT_EQ(takeSounds().size(), 3u) << "the tap, the burst and praise";
    placeRing(2);
    // The second ring follows at once, while the praise for the first is still being spoken, so no
    // new praise joins in.
    EXPECT_THAT(takeSounds(), ElementsAre("Tap Button.mp3", "ToolCompleteParticle.mp3"));

    // Both categories are opened twice, but a prompt is heard just on the first return to its
    // category.
    for (const int category : {kBracelets, kRings, kBracelets, kRings}) open(category);
    wait(1s);
    EXPECT_THAT(sounds(), Contains("Select a stylish anklet.mp3").Times(1));
    EXPECT_THAT(sounds(), Contains("Choose an awesome toe ring.mp3").Times(1));
}

TEST_F(Ornaments, AMovedRingIsFoundFirst) {
    start();
    Node& first = placeRing(1);
    down(at(first));
    slide({inLayer({700, 300})});
    // The level button hides while a ring is carried. It stays in view while a handle is held, as
    // the scaling test shows.
    EXPECT_FALSE(shows("SettingLevel.png"));
    up();
    Node& second = placeRing(2);
    EXPECT_FALSE(isSelected(first));

    drag({at(first), at(second)});
    // The ring handled last gets the highest tag and z order, which puts it over the other.
    // Scaling and turning do not count: there the tag stays at 10000.
    EXPECT_EQ(first.tag(), 10003);
    EXPECT_EQ(first.z(), 103);
    // Clears the selection first, so that the next tap has to choose between two rings on the same
    // spot.
    tap(inLayer({800, 100}));
    EXPECT_FALSE(shows("Ph9_Sticker_Frame.png"));
    // Aimed at the second ring, but the first lies over it and takes the tap.
    tap(second);
    EXPECT_TRUE(isSelected(first));
    EXPECT_FALSE(isSelected(second));
}

TEST_F(Ornaments, HandlesScaleTurnAndDeleteARing) {
    start();
    Node& ring = placeRing(1);
    // The handle's offset from the centre serves as the unit: a finger at 1.5 times this offset
    // asks for a ring 1.5 times its first size.
    const Point centre = at(ring), reach = at(kScaleHandle) - centre;
    down(centre + reach);
    move(centre + reach * 1.5f);
    move(centre + reach * 1.8f);
    EXPECT_NEAR(ring.scale().x, 1.5, 0.01) << "a step beyond the limit is dropped";
    EXPECT_NEAR(node(kDeleteHandle).scale().x, 1.2, 0.01);
    // With the finger on the centre its distance is zero, and no ratio can be formed from that,
    // neither on the way in nor on the way out.
    move(centre);
    move(centre + reach);
    EXPECT_NEAR(ring.scale().x, 1.5, 0.01) << "and so is one to or from the centre";
    move(centre + reach * 0.4f);
    // The handle grows as the ring shrinks: 1.2 on the enlarged ring, 1.6 on the small one.
    EXPECT_NEAR(node(kDeleteHandle).scale().x, 1.6, 0.01);
    EXPECT_TRUE(shows("SettingLevel.png"));
    up();

    drag({at(kRotateHandle), centre + Point{0, 100}});
    EXPECT_NEAR(ring.rotation(), 44, 0.1);
    EXPECT_EQ(ring.tag(), 10000);

    tap(kDeleteHandle);
    EXPECT_THAT(nodes(worn(kRings, 1)), IsEmpty());
}

TEST_P(EitherLimb, AHandRestingOnTheGlassStopsNoOtherFinger) {
    start(GetParam());
    // Finger 1 lands here and is not lifted again in this test; calls without a number are for the
    // finger that plays.
    down(inLayer({300, 60}), 1);
    Node& ring = placeRing(2);
    drag({at(ring), inLayer({600, 300})});
    EXPECT_NEAR(ring.position().x, 600, 0.1);
    tap(at(kScaleHandle));
    // Down and to the right leads away from the centre, so the ring grows.
    drag({at(kScaleHandle), at(kScaleHandle) + Point{30, -30}});
    EXPECT_GT(ring.scale().x, 1.1f);

    open(kBracelets);
    tap(thumbnail(kBracelets, 1));
    EXPECT_TRUE(shows(worn(kBracelets, 1)));
    open(kNailPaint);
    brushNail();
    waitForSound(limb_.closingLine, 1.1s);
}

TEST_F(Ornaments, AHandRestingOnNothingKeepsTheFrameAndAShortTapThereTakesItAway) {
    start();
    const Node& ring = placeRing(1);
    const Point empty{24.5f, 24.5f};
    Palm palm(game_);
    palm.land(empty);
    palm.drift(std::ssize(kWandering));
    EXPECT_TRUE(isSelected(ring)) << "while the hand rests";
    // Makes the rest too long for a tap before the palm lifts, since a short one would take the
    // frame away.
    wait(0.5s);
    palm.lift();
    EXPECT_TRUE(isSelected(ring)) << "a long rest is no tap";
    tap(empty);
    EXPECT_FALSE(isSelected(ring));
}

TEST_F(Ornaments, TheNailBrushStaysWithTheFingerThatPaints) {
    start();
    open(kNailPaint);
    // On the hand, where it may paint too.
    const Point resting = inLayer({300, 60});
    Palm palm(game_);
    // The palm is first on the glass and on a place that can be painted, so the brush cannot
    // simply go to the earliest touch.
    palm.land(resting);
    down(inLayer(limb_.nail - Point{20, 0}));
    move(inLayer(limb_.nail));
    const Point brush = node("HD_Brush.png").position();
    palm.drift(std::ssize(kWandering));
    EXPECT_EQ(node("HD_Brush.png").position(), brush);
    palm.lift();
    EXPECT_EQ(node("HD_Brush.png").position(), brush);
    EXPECT_TRUE(shows("HD_Brush.png"));
    up();
    EXPECT_FALSE(shows("HD_Brush.png"));
}

TEST_F(Ornaments, AHeldRingFollowsOnlyItsOwnFinger) {
    start();
    Node& ring = placeRing(1);
    down(at(ring));
    down(inLayer({300, 60}), 1);
    up(1);
    EXPECT_TRUE(isSelected(ring)) << "a tap beside does not take the frame away";
    move(inLayer({600, 300}));
    EXPECT_NEAR(ring.position().x, 600, 0.1) << "the other finger's lift does not end the drag";

    down(inLayer({800, 100}), 1);
    move(inLayer({820, 120}), 1);
    EXPECT_NEAR(ring.position().x, 600, 0.1);
    up(1);
    up();
    // A new finger can take up the ring once the first has lifted, so the ring is not tied to the
    // finger that held it before.
    down(at(ring), 2);
    move(inLayer({500, 300}), 2);
    EXPECT_NEAR(ring.position().x, 500, 0.1);
}

TEST_F(Ornaments, APalmOnAnotherRingAHandleOrACategoryTakesNothingFromTheFingerThatCarriesARing) {
    // Where a new ring lies, and its scale handle while it is upright and of its first size.
    constexpr Point kNewRing{448, 461}, kNewScaleHandle{547, 364};
    // The scene must be open before the table below is built, because the category's place is read
    // from its node.
    start();
    const struct {
        std::string_view on;
        Point spot;
    } palms[] = {
        // A ring placed earlier, within the carried one's size of it.
        {"another ring", inLayer(kNewRing + Point{110, 0})},
        {"the carried ring's scale handle", inLayer(kNewScaleHandle)},
        {"a category", at(fmt::format("{}_MainThumb_{}.png", limb_.scene, kBracelets))},
    };
    for (const auto& [on, spot] : palms) {
        SCOPED_TRACE(on);
        Point carried;
        const auto [beside, alone] = playBesideAPalmAndAlone(game_, [&](Palm& palm) {
            // The scene starts anew inside the play, so both runs begin from the same state.
            start();
            placeRing(1).setPosition(kNewRing + Point{110, 0});
            Node& ring = placeRing(2);
            down(at(ring));
            palm.land(spot);
            for (int step = 1; step <= 15; ++step) {
                // Fifteen steps of 10 to the left take the ring from x 448 to 298, which is the
                // 150 expected below.
                move(inLayer(kNewRing - Point{10.f * static_cast<float>(step), 0}));
                palm.drift();
            }
            palm.lift();
            // Read before the finger lifts. It keeps the value of the run that came last; the
            // comparison of the two runs covers the other.
            carried = ring.position();
            up();
        });
        EXPECT_LT(distance(carried, kNewRing - Point{150, 0}), 0.01f);
        EXPECT_TRUE(looksAlike(beside, alone));
    }
}

}  // namespace
}  // namespace wedding
