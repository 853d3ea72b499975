/*
 * Plays the salon itself: tools are carried from the panel to the face or hair, and the tests
 * follow what shows, which sounds play and when touches are locked. One test runs all five tools
 * through to the completion, and the others take up single rules, such as the number of moves that
 * dry the hair or who holds a lock. Recorded sounds pile up until takeSounds empties them, so the
 * order of the sound checks matters. A test that needs the locked opening calls scene directly,
 * while enter waits until the opening line is over.
 */
#include <algorithm>
#include <optional>

#include "kit/motions.h"
#include "scenes/salon/salon_visit.h"
#include "support/beside_a_palm.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

/// A screen point where a finger touches nothing.
constexpr Point kBareFloor{150, 120};

class Salon : public SalonVisit {
protected:
    // The flag must be set first: sprayChange without a finished mix fills nothing, as
    // AFinishedMixServesEachSideOnceAndIsRewardedOnce shows.
    void refill(Color color = {255, 80, 160}) {
        state().isSparyDone = true;
        node<Phase8>().sprayChange(color);
    }

    void blow(int moves, Point where = {620, 600}) {
        // Alternates between two points 10 apart, x = 620, 630, 620 by default, so that each move
        // goes somewhere.
        for (int index = 0; index < moves; ++index) move(inLayer(where + Point{index % 2 * 10, 0}));
    }

    // An arrow that is not in use stays in the scene at kParked, so its position tells whether it
    // counts.
    auto arrowsShown() {
        return std::ranges::count_if(nodes("Common_Arrow.png"),
                                     [](const Node* arrow) { return arrow->position() != kParked; });
    }
    auto laughs() {
        return std::ranges::count_if(sounds(), [](const std::string& file) { return file.starts_with("girl laugh"); });
    }
};

TEST_F(Salon, FiveToolsCompleteIt) {
    enter();
    shot("salon");
    down(at(kDryer));
    blow(60);
    shot("drying");
    // 60 + 61 = 121 moves, exactly what the hair needs to dry.
    blow(61);
    up();
    wait(1s);

    refill();
    use(kSpray, {400, 560});
    use(kSpray, {750, 560});

    openLips();
    choose("Paint_BrushPanel_3.png");
    paint({400, 350, 780, 530});
    choose("P5_LP_button3_0.png");
    choose("P5_EP_Panel_Pattern_1.png");
    shot("lips");
    closePopup();

    openEye();
    choose("Paint_BrushPanel_2.png");
    paint({430, 330, 809, 650});
    choose("P5_LP_button4_0.png");
    // The fourth slot of the page: 410 + 3 * 90 = 680.
    tap(inLayer({680, 160}));
    wait(0.6s);
    shot("eye");
    closePopup();

    use(kBlusher, {420, 400});
    for (int shade = 1; shade <= 10; ++shade) {
        if (shade == 6) choose("Common_Down.png");
        choose(fmt::format("P5_Blush_panel_{}.png", shade));
        EXPECT_TRUE(shows(fmt::format("P5_Blush_Use_{}.png", shade)));
        if (shade == 2) shot("shades");
    }
    EXPECT_FALSE(shows("Common_Complete.png"));
    tap(kCheckImage);
    wait(1.5s);
    shot("complete");
    // One laugh for each of the five tools. It has to be counted before the next line, where
    // takeSounds empties the record.
    EXPECT_EQ(laughs(), 5);
    EXPECT_THAT(takeSounds(), Contains(StartsWith("Awesome! this has definitely")).Times(1));
    EXPECT_TRUE(shows(kBlusher));

    choose("Common_Complete.png");
    EXPECT_THAT(takeSounds(), Contains("PhaseCompleteParticle.mp3"));
    choose(kDryer);
    EXPECT_THAT(takeSounds(), IsEmpty()) << "the tools rest after the completion";
    tap("Setting_2_11.png");
    waitForScene("LevelScreen");
}

TEST_F(Salon, AToolInHandGoesBackWhateverTheLocks) {
    // The opening line locks the touches from 1.5 s to 6.86 s.
    for (const Seconds held : {0.5s, 3.0s, 8.0s}) {
        scene("Phase8");
        down(at(kDryer));
        wait(held);
        // The second finger must neither take the lipstick nor stop the dryer that the first one
        // holds.
        down(at(kLipstick), 1);
        EXPECT_THAT(loopingSounds(), ElementsAre("hair dryer.mp3"));
        up();
        up(1);
        wait(0.6s);
        EXPECT_THAT(loopingSounds(), IsEmpty());
        EXPECT_TRUE(shows(kDryer) && shows(kLipstick));
        EXPECT_FALSE(shows("P8_hairDryer_Use.png"));
        EXPECT_EQ(arrowsShown(), 0);
    }
}

TEST_F(Salon, AToolThatComesBackDuringTheOpeningLineLeavesTheToolsLocked) {
    // The line locks the tools from 1.5 s to 6.86 s. A tool picked before it is let go at 2 s: in the air it goes
    // back at once, on its target it opens its popup, which is closed as soon as it lets itself be, and goes back.
    constexpr std::string_view kProbeLine = "Select a nice shade of blusher.mp3";
    const struct {
        std::string_view tool;
        std::optional<Point> target;
    } cases[] = {
        {kLipstick, {}}, {kEyeShadow, {}}, {kDryer, {}}, {kLipstick, Point{500, 380}}, {kEyeShadow, Point{580, 500}},
    };
    for (const auto& [tool, target] : cases) {
        scene("Phase8");
        const Seconds entered = time();
        // Times are counted from the entry and not from the last step, so tools that took
        // different paths are probed at the same moment. With a target, the steps above take about
        // 2 + 2.8 + 1 = 5.8 s, which still leaves room before the probe at 6 s.
        const auto tapBlusherAt = [&](Seconds since) {
            wait(entered + since - time());
            takeSounds();
            tap(kBlusher);
            return takeSounds();
        };
        down(at(tool));
        wait(2s);
        if (target) move(inLayer(*target));
        up();
        if (target) {
            wait(2.8s);
            closePopup();
        }
        EXPECT_THAT(tapBlusherAt(6s), Not(Contains(kProbeLine))) << tool;
        // 6.7 s is just short of the line's end at 6.86 s. A lock lifted early by the returning
        // tool would let the blusher speak here.
        EXPECT_THAT(tapBlusherAt(6.7s), Not(Contains(kProbeLine))) << tool;
        EXPECT_TRUE(shows(kBlusher)) << tool;
        EXPECT_THAT(tapBlusherAt(7s), Contains(kProbeLine)) << tool;
    }
}

TEST_F(Salon, TheHairDriesIn121MovesOverIt) {
    enter();
    down(at(kDryer));
    // These twenty moves and the next twenty pass beside the hair and count for nothing. The
    // counted ones are 37, then 1, 82 and 1, which make 121: the second picture comes with the
    // 38th, and the third still shows at the 120th.
    blow(20, {400, 600});
    blow(20, {620, 400});
    blow(37);
    EXPECT_TRUE(shows("P8_dirtHair_1.png"));
    blow(1, {600, 600});
    EXPECT_TRUE(shows("P8_dirtHair_2.png"));
    blow(82);
    EXPECT_TRUE(shows("P8_dirtHair_3.png"));
    blow(1);
    EXPECT_FALSE(shows("P8_dirtHair*"));
    EXPECT_EQ(node("P8_dirtHairWater.png").opacity(), 134);
    // The finger is still down, so the sound ends because the hair is dry and not because the
    // dryer was let go.
    EXPECT_THAT(loopingSounds(), IsEmpty());
}

TEST_F(Salon, TheDryerStaysWithItsFingerWhileAnotherLandsWandersAndLifts) {
    enter();
    down(at(kDryer));
    blow(20);
    const Point carried = node("P8_hairDryer_Use.png").position();
    fidget(kBareFloor);
    EXPECT_EQ(node("P8_hairDryer_Use.png").position(), carried);
    EXPECT_FALSE(shows(kDryer)) << "the dryer is still in hand";
    EXPECT_THAT(loopingSounds(), ElementsAre("hair dryer.mp3"));

    // 20 + 101 = 121, so the moves made before the other finger came still count.
    blow(101);
    EXPECT_FALSE(shows("P8_dirtHair*"));
    up();
}

TEST_F(Salon, AFinishedMixServesEachSideOnceAndIsRewardedOnce) {
    enter();
    node<Phase8>().sprayChange({255, 0, 0});
    EXPECT_FALSE(shows("P5_PanelLiquide.png")) << "the mix was not finished";

    // The first round has no laugh after one side and one after both. The second round starts with
    // that one and must add none, so the count after one side equals the round's number.
    for (int round = 0; round < 2; ++round) {
        refill();
        use(kSpray, {400, 560});
        EXPECT_TRUE(shows("P5_PanelLiquide.png"));
        EXPECT_EQ(laughs(), round);

        down(at(kSpray));
        // One side is already sprayed, so a single arrow is left to point at the other.
        EXPECT_EQ(arrowsShown(), 1);
        move(inLayer({750, 560}));
        up();
        // The steps of use are written out here because its wait of 2.8 s would pass the moment of
        // the picture.
        wait(0.65s);
        shot("spraying");
        wait(2s);
        EXPECT_FALSE(shows("P5_PanelLiquide.png"));
        EXPECT_EQ(laughs(), 1);
    }
}

TEST_F(Salon, APressOnAShadeHoldsTheLockUntilItsOwnFingerLifts) {
    enter();
    use(kBlusher, {420, 400});
    down(at("P5_Blush_panel_3.png"));
    fidget(kBareFloor);
    // Longer than the 0.7 s after which a shade can be tapped again. A lock counted from the
    // press, or from the other finger's lift, would be over by now.
    wait(1s);
    up();
    tap(at("P5_Blush_panel_4.png"));
    EXPECT_FALSE(shows("P5_Blush_Use_4.png")) << "the lock lasts from the press's own lift";
    wait(0.7s);
    tap(at("P5_Blush_panel_4.png"));
    EXPECT_TRUE(shows("P5_Blush_Use_4.png"));
}

TEST_F(Salon, TheChosenShadeAndADimmedArrowChangeNothing) {
    enter();
    use(kBlusher, {420, 400});
    choose("P5_Blush_panel_3.png");
    // Drops the sounds of the first choice, so that only the repeated tap and the arrow are
    // judged.
    takeSounds();
    choose("P5_Blush_panel_3.png");
    choose("Common_Up.png");
    EXPECT_THAT(takeSounds(), Not(Contains(StartsWith("tap sparkle"))));
    EXPECT_TRUE(shows("P5_Blush_panel_3.png"));
    EXPECT_FALSE(shows(kDryer));
}

TEST_F(Salon, APalmOnTheLevelButtonLeavesNoSalonWhileTheLipstickIsCarried) {
    enter();
    const Point levelButton = at("Setting_2_11.png");
    // Where the button hides as the tool is picked, and where it shows still.
    for (const bool landsFirst : {false, true}) {
        SCOPED_TRACE(landsFirst ? "on the button" : "on its hidden place");
        const auto [beside, alone] = playBesideAPalmAndAlone(game_, [&](Palm& palm) {
            enter();
            if (landsFirst) palm.land(levelButton);
            down(at(kLipstick));
            // The tool has left the panel by now, so a palm that lands next meets the button in
            // its hidden state.
            move(inLayer({200, 250}));
            if (!landsFirst) palm.land(levelButton);
            // Below the lips' arrow, which the lipstick does not reach on the way.
            for (int step = 1; step <= 24; ++step) {
                move(inLayer({200.f + 10 * static_cast<float>(step), 250}));
                palm.drift();
            }
            palm.lift();
            move(inLayer({500, 380}));
            up();
            // The same wait as in use, after which the close-up is open.
            wait(2.8s);
        });
        EXPECT_TRUE(hasClass("LipStick_Popup"));
        EXPECT_TRUE(looksAlike(beside, alone));
    }
}

}  // namespace
}  // namespace wedding
