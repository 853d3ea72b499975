/*
 * Draws henna on the hand (level 6) and the leg (level 7), darkens it with cotton, dries it with
 * the dryer and pages through the designs. The strokes run across the same middle of the limb, and
 * stain() sums the paint there, so tests compare amounts and redness before and after a step. Each
 * test calls start() first, because it also sets the prefix from which thumbnail names are built.
 * Tests that hold for both limbs run once for each Limb; the others pick one.
 */
#include <gmock/gmock.h>

#include "scenes/henna/mehandi_views.h"
#include "support/beside_a_palm.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kMiddle{535, 330};
// The dryer works 200 to the left of the finger and 100 above it in layer units: to reach (535,
// 330) the finger goes to (735, 230).
constexpr Point kDryerReach{-200, 100};

class HennaTest : public Playthrough {
protected:
    void start(int number, std::string prefix) {
        prefix_ = std::move(prefix);
        level(number);
    }
    Node& thumbnail(int number) { return node(fmt::format("{}Mehandi_PanelMehandi_{}.png", prefix_, number)); }
    bool levelButtonPulses() { return node("SettingLevel.png").isBusy(); }

    /// Strokes across the middle of the limb with whatever is picked up at `from`, which works `reach` from the finger.
    void rub(Point from, Point reach = {0, 0}) {
        // Taking the reach off puts the tool, not the finger, on the middle. With the cotton's {0,
        // 50} the finger runs at y = 280 from x = 445 to 625.
        drag({from, inLayer(kMiddle - reach - Point{90, 0}), inLayer(kMiddle - reach + Point{90, 0})}, 40);
    }
    // The touch starts on the limb itself, so no tool is picked up on the way.
    void rubBare() { rub(inLayer(kMiddle)); }
    void rubCotton() { rub(at("HandMehandi_cottonPanel.png"), {0, 50}); }
    void rubDryer() { rub(at("HandMehandi_DryerPanel.png"), kDryerReach); }

    /// How much henna lies along that stroke, and how much red is in it.
    struct Stain {
        int amount = 0;
        int red = 0;
    };
    Stain stain() {
        const auto& painter = node<ZoSpriteFloodFillMahendi>();
        Stain sum;
        // The stroke reaches 90 to either side but only 60 is sampled, which keeps its ends out of
        // the sum. The 121 * 31 points add up to less than a million, well within an int.
        for (int x = -60; x <= 60; ++x) {
            for (int y = 0; y <= 30; ++y) {
                // The painter is asked in its own coordinates, hence its position is taken off.
                const Color paint = painter.paintAt(kMiddle + Point(x, y) - painter.position());
                sum.amount += paint.a;
                sum.red += paint.r;
            }
        }
        return sum;
    }

    std::string prefix_;
};

struct Limb {
    int level;
    const char* prefix;
    const char* praise;
};

class HennaOnEitherLimb : public HennaTest, public testing::WithParamInterface<Limb> {};

TEST_P(HennaOnEitherLimb, ADesignIsDrawnDarkenedAndDried) {
    start(GetParam().level, GetParam().prefix);
    rubBare();
    const Stain fresh = stain();
    EXPECT_GT(fresh.amount, 0);
    EXPECT_FALSE(shows("Indication Hand.png"));

    rubCotton();
    const Stain darkened = stain();
    EXPECT_LT(darkened.red, fresh.red);
    // Darkening alone does not finish the design; the button pulses only after the dryer.
    EXPECT_FALSE(levelButtonPulses());

    rubDryer();
    EXPECT_GT(stain().red, darkened.red);
    // Neither tool may add or remove henna: they change its colour only.
    EXPECT_EQ(stain().amount, fresh.amount);
    EXPECT_THAT(loopingSounds(), IsEmpty());
    EXPECT_TRUE(levelButtonPulses());
    waitForSound(GetParam().praise, 2s);

    // Drying a second time must not play the ending again.
    rubDryer();
    EXPECT_THAT(sounds(), Contains("PhaseCompleteParticle.mp3").Times(1));
    tap("SettingLevel.png");
    waitForScene("LevelScreen");
}

TEST_P(HennaOnEitherLimb, EveryDesignCanBeChosenAndErasesTheOneBefore) {
    start(GetParam().level, GetParam().prefix);
    for (int number = 2; number <= 25; ++number) {
        SCOPED_TRACE(number);
        // Three thumbnails make a page, so the panel turns before 4, 7, 10 and so on up to 25,
        // eight times in all.
        if (number % 3 == 1) {
            tap("Panel_Next.png");
            wait(0.5s);
        }
        tap(thumbnail(number));
        // Choosing another design wipes the limb. The rub after it lays henna again, without which
        // the next round would find zero whatever the tap did.
        EXPECT_EQ(stain().amount, 0);
        rubBare();
        EXPECT_GT(stain().amount, 0);
        // Picks up and drops each tool between two designs, which must not stop the next thumbnail
        // from being chosen.
        tap("HandMehandi_cottonPanel.png");
        tap("HandMehandi_DryerPanel.png");
    }
    // On the last page the arrow is dimmed, as nothing follows 25.
    EXPECT_EQ(node("Panel_Next.png").opacity(), 150);
}

TEST_P(HennaOnEitherLimb, AThumbnailThatFoldsAwayStillAnswersATap) {
    start(GetParam().level, GetParam().prefix);
    rubBare();
    // The place is noted before the page turns, since the thumbnail is folding when it is tapped.
    const Point second = at(thumbnail(2));
    tap("Panel_Next.png");
    tap(second);
    EXPECT_EQ(stain().amount, 0) << "the second design has taken the place of the first";
    wait(0.5s);
    EXPECT_EQ(thumbnail(2).scale().y, 0) << "it has folded away all the same";
    EXPECT_TRUE(shows(fmt::format("{}Mehandi_PanelMehandi_5.png", GetParam().prefix)));
}

TEST_P(HennaOnEitherLimb, APalmOnTheHiddenLevelButtonLeavesNothingDuringAStroke) {
    start(GetParam().level, GetParam().prefix);
    // Read while the button shows, because a stroke over the limb hides it.
    const Point levelButton = at("SettingLevel.png");
    for (const bool withCotton : {false, true}) {
        SCOPED_TRACE(withCotton ? "with the cotton" : "with a bare finger");
        // The steps are played once with a palm and once without, so they begin with start() to
        // give both the same clean limb.
        const auto [beside, alone] = playBesideAPalmAndAlone(game_, [&](Palm& palm) {
            start(GetParam().level, GetParam().prefix);
            if (withCotton) rubBare();
            const Point reach = withCotton ? Point{0, 50} : Point{0, 0};
            down(withCotton ? at("HandMehandi_cottonPanel.png") : inLayer(kMiddle - Point{90, 0}));
            // Over the limb, which hides the buttons.
            move(inLayer(kMiddle - reach - Point{90, 0}));
            palm.land(levelButton);
            // Eighteen steps of 10 lead from -90 to 18 * 10 - 90 = 90, the same stroke as in
            // rub(), with the palm drifting after each step.
            for (int step = 1; step <= 18; ++step) {
                move(inLayer(kMiddle - reach + Point{10.f * static_cast<float>(step) - 90, 0}));
                palm.drift();
            }
            palm.lift();
            up();
        });
        EXPECT_EQ(alone.scene, GetParam().prefix + std::string("MehandiView"));
        // Without this, two empty limbs would also look alike and the comparison would prove
        // nothing.
        EXPECT_GT(stain().amount, 0);
        EXPECT_TRUE(looksAlike(beside, alone));
    }
}

INSTANTIATE_TEST_SUITE_P(Limbs, HennaOnEitherLimb,
                         testing::Values(Limb{6, "Hand", "Wow, her hands look beautiful, you did a great job.mp3"},
                                         Limb{7, "Leg",
                                              "Wow! Your mehndi art is admirable, you did a fantastic job.mp3"}),
                         [](const auto& limb) { return limb.param.prefix; });

TEST_F(HennaTest, AfterAToolTheSameDesignGoesOnOnlyWhenItIsTappedAgain) {
    start(6, "Hand");
    rubCotton();
    rubBare();
    // Once a tool has been used, a bare finger draws nothing until a thumbnail is tapped.
    EXPECT_EQ(stain().amount, 0);

    tap(thumbnail(1));
    rubBare();
    const int amount = stain().amount;
    EXPECT_GT(amount, 0);
    rubCotton();
    tap(thumbnail(1));
    // Tapping the design already chosen keeps what is drawn; only a different one erases it.
    EXPECT_EQ(stain().amount, amount);
}

TEST_F(HennaTest, TheDryerStopsShortOfThePanel) {
    start(6, "Hand");
    down(at("HandMehandi_DryerPanel.png"));
    move(inLayer({470, 300}));
    move(inLayer({400, 200}));
    // The finger goes on to x = 400, but the dryer stays at the 470 of the move before.
    EXPECT_NEAR(node("HandMehandi_Dryerused.png").position().x, 470, 0.1);
    EXPECT_FALSE(shows("SettingLevel.png"));
}

TEST_P(HennaOnEitherLimb, AHandRestingOnTheGlassStopsNoOtherFinger) {
    start(GetParam().level, GetParam().prefix);
    // Finger 1 is never lifted, so the whole course from thumbnail to dryer runs beside it.
    down({24.5f, 24.5f}, 1);
    tap(thumbnail(2));
    EXPECT_THAT(takeSounds(), Contains("Tap Button.mp3"));
    rubBare();
    EXPECT_GT(stain().amount, 0);
    rubCotton();
    rubDryer();
    EXPECT_TRUE(levelButtonPulses());
}

TEST_F(HennaTest, ACarriedToolFollowsOnlyItsOwnFingerWhateverTheOthersTouch) {
    start(7, "Leg");
    down(at("HandMehandi_cottonPanel.png"));
    const Point carried = node("HandMehandi_cottonuse.png").position();
    // Finger 1 strokes the limb and finger 2 taps a thumbnail while the first finger holds the
    // cotton still. The cotton may neither move nor go back to the panel until its own finger
    // lifts.
    down(inLayer({300, 100}), 1);
    move(inLayer({320, 120}), 1);
    up(1);
    down(at(thumbnail(2)), 2);
    up(2);
    EXPECT_EQ(node("HandMehandi_cottonuse.png").position(), carried);
    EXPECT_FALSE(shows("HandMehandi_cottonPanel.png")) << "it is still in hand";
    up();
    EXPECT_TRUE(shows("HandMehandi_cottonPanel.png"));
}

TEST_F(HennaTest, ASecondFingerCannotLeaveTheDryerRunning) {
    start(6, "Hand");
    down(at("HandMehandi_DryerPanel.png"));
    // The second finger tries the dryer's own empty place and then the cotton. Exactly one loop
    // must go on each time, or the lift of the first finger would leave a sound running.
    for (const char* tool : {"HandMehandi_DryerPanel.png", "HandMehandi_cottonPanel.png"}) {
        down(at(tool), 1);
        up(1);
        EXPECT_THAT(loopingSounds(), ElementsAre("hair dryer.mp3"));
    }
    up();
    EXPECT_THAT(loopingSounds(), IsEmpty());
    EXPECT_TRUE(shows("HandMehandi_DryerPanel.png"));
}

TEST_F(HennaTest, TheBottomLineOfAFoldedThumbnailErasesNothing) {
    start(6, "Hand");
    rubBare();
    // Thumbnail 4 belongs to the second page and is folded flat at the start. A tap on the line
    // that remains must not choose it, as that would wipe the henna.
    tap(thumbnail(4).parent()->toWorld(thumbnail(4).position()));
    EXPECT_GT(stain().amount, 0);
}

TEST_F(HennaTest, PagingAndToolsLeaveTheChosenThumbnailWholeWithOneWiggle) {
    start(6, "Hand");
    // Two turns on and two back without a wait overlap in mid-fold and end on the first page.
    for (const char* arrow : {"Panel_Next.png", "Panel_Next.png", "Panel_Previous.png", "Panel_Previous.png"})
        tap(arrow);
    wait(1s);
    // The one action is the wiggle of the chosen thumbnail; a second would be left over from a
    // turn.
    EXPECT_EQ(thumbnail(1).actionCount(), 1);

    tap("Panel_Next.png");
    wait(1s);
    tap("Panel_Previous.png");
    // The cotton is tapped while the first page is still unfolding. The wiggle has to end, yet the
    // thumbnail must still reach full size and stand straight.
    tap("HandMehandi_cottonPanel.png");
    wait(1s);
    EXPECT_EQ(thumbnail(1).scale(), Point(1, 1));
    EXPECT_EQ(thumbnail(1).rotation(), 0);
    EXPECT_FALSE(thumbnail(1).isBusy());
}

}  // namespace
}  // namespace wedding
