/*
 * Plays the ring workshop from the damaged ring to the change to the colouring scene, which
 * receives the chosen ring and stone through the shared state. A play drags the ring in, picks a
 * shape, closes the panel and then uses the tools, each held by a finger that stays down. The
 * helpers build on each other in that order, and work() stops with the finger still on the glass,
 * so that a test can look at the very moment a tool finishes. Several tests measure the time to a
 * sound or scene, so changing a wait in a helper can shift what they expect.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "support/beside_a_palm.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view kNextScene = "Phase2_RingDimond";
constexpr std::string_view kCompletion = "PhaseCompleteParticle.mp3";
constexpr double kFewFrames = 0.06;
/// Each run beside a palm and alone has two seconds to settle, and its pixels are compared too, for the paint that
/// shows in them alone.
constexpr Ending kSettledAndDrawn{.settle = 2s, .pixels = true};

class RingWorkshop : public Playthrough {
protected:
    // The values are part of the picture names, Towel being p2_Panel_1.png and Spray
    // p2_Panel_5.png, so their order must stay.
    enum Tool { Towel = 1, Hammer, Torch, Diamond, Spray };

    // Each test thus begins in a scene that has finished its entry, with the ring still to be
    // fetched.
    RingWorkshop() {
        level(2);
        wait(3s);
    }

    Node& numbered(std::string_view family, int number) { return node(fmt::format("p2_{}{}.png", family, number)); }
    Node& damage(int number) { return numbered("injury_", number); }
    /// The diamond's picture is also the probe's, which lies lower.
    Node& icon(Tool tool) { return *nodes(fmt::format("p2_Panel_{}.png", static_cast<int>(tool))).back(); }
    long timesHeard(std::string_view file) { return std::ranges::count(sounds(), file); }
    long arrowsShown() {
        return std::ranges::count_if(nodes("Common_hint_Arrow.png"), [](Node* arrow) { return arrow->isBusy(); });
    }

    void tapAndWait(Point point) {
        tap(point);
        wait(0.8s);
    }

    // Ends with the panel of shapes open, which closePanel() has to close before a tool can be
    // picked.
    void bringRing() {
        drag({at("p2_ring_Tool_Panel_1.png"), inLayer({548, 450})}, 30);
        wait(2.8s);
    }

    void closePanel() {
        tap("SettingDone.png");
        wait(3.3s);
    }

    void skipToTools() {
        bringRing();
        closePanel();
    }

    // Leaves the finger down with the tool in hand; up() or rest() must follow before the next
    // pick.
    void pick(Tool tool) {
        down(at(icon(tool)));
        wait(0.3s);
    }

    /// Where the finger must be for a probe of that offset to lie on a damage.
    Point aimAt(int number, Point offset) {
        // The offset is taken in the units of the damage's parent, whose scale changes while a
        // tool is held. A place worked out before the pick would therefore miss, and it is worked
        // out anew for each move. With an offset of {40, 100} the finger stays 40 to the left of
        // the damage and 100 below it.
        return damage(number).parent()->toWorld(damage(number).position() - offset);
    }

    void rub(int spot, int moves) {
        // The aim swings between 0 and 1 across, so that each move really goes somewhere and
        // counts as a rub.
        for (int count = 0; count < moves; ++count) move(aimAt(spot, {count % 2, 60}));
    }

    /// Leaves the finger down at the move that takes the tool to its damage.
    void strike(Tool tool, int number) {
        pick(tool);
        // The hammer's probe lies on the other side of the finger than the torch's, hence the sign
        // of its x.
        move(aimAt(number, tool == Hammer ? Point{-20, 80} : Point{40, 100}));
    }

    /// Does all of a tool's work, up to the move that finishes it.
    void work(Tool tool) {
        if (tool == Hammer || tool == Torch) {
            // The hammer has damages 5 to 7 and the torch 8 to 11. All but the last are followed
            // by rest(), since a tool must be back before it can be picked again.
            const auto [first, last] = tool == Hammer ? std::pair{5, 7} : std::pair{8, 11};
            for (int number = first; number < last; ++number) {
                strike(tool, number);
                rest();
            }
            return strike(tool, last);
        }
        pick(tool);
        if (tool == Diamond) move(inLayer({524, 279}));
        if (tool == Spray) move(inLayer({489, 320}));
        // Two rubs at a time keep the swing between 0 and 1 going from one call to the next. The
        // loop ends only once the spot has faded to 0.
        for (int spot = 1; tool == Towel && spot <= 4; ++spot)
            while (damage(spot).opacity() > 0) rub(spot, 2);
    }

    // The wait covers the tool's way home. Until it is back, the other tools do not answer.
    void rest() {
        up();
        wait(3.3s);
    }

    void workAllBut(Tool spared) {
        skipToTools();
        for (const Tool tool : {Towel, Hammer, Torch, Diamond, Spray}) {
            if (tool == spared) continue;
            work(tool);
            rest();
            // The diamond opens the panel of stones, which would otherwise stay in front of the
            // next tool.
            if (tool == Diamond) closePanel();
        }
    }
};

TEST_F(RingWorkshop, IsPlayedFromTheDamagedRingToTheColouring) {
    shot("1-entry");
    bringRing();
    for (int shape = 1; shape <= 6; ++shape) {
        // Four shapes fit on a page, so the fifth needs the arrow. The stones below are paged
        // alike.
        if (shape == 5) tapAndWait(at("ringdown.png"));
        tapAndWait(at(numbered("ring_Panel_", shape)));
        EXPECT_TRUE(shows(fmt::format("p2_ring_use{}.png", shape)));
        if (shape == 3) shot("2-shapes");
    }
    closePanel();

    work(Towel);
    rest();
    work(Hammer);
    wait(0.9s);
    shot("4-hammer");
    rest();
    work(Torch);
    wait(1s);
    shot("5-torch");
    rest();
    EXPECT_FALSE(shows("p2_injury_*"));

    work(Diamond);
    rest();
    EXPECT_EQ(icon(Diamond).opacity(), 255);
    for (int stone = 1; stone <= 8; ++stone) {
        if (stone == 5) tapAndWait(at("ringdown.png"));
        tapAndWait(at(numbered("Tool_4_Panel_", stone)));
        EXPECT_TRUE(shows(fmt::format("p2_Tool_4_Use_{}.png", stone)));
        if (stone == 2) shot("6-stones");
    }
    // Stone 8 was the last one tried, so the list has to go back a page to reach stone 2, which is
    // the one the state must keep.
    tapAndWait(at("ringUp.png"));
    tapAndWait(at(numbered("Tool_4_Panel_", 2)));
    closePanel();
    EXPECT_EQ(icon(Diamond).opacity(), 150);

    work(Spray);
    up();
    wait(1s);
    shot("7-spray");
    // Counted from the end of the 1 s wait above, so the burst comes about 2.1 s after the finger
    // lifts.
    EXPECT_NEAR(waitForSound(kCompletion).count(), 1.1, kFewFrames);
    wait(1.2s);
    shot("8-complete");
    // With the 1.2 s already waited, the scene changes 2 s after the burst.
    EXPECT_NEAR(waitForScene(kNextScene).count(), 0.8, kFewFrames);
    EXPECT_EQ(state().p2_RingNo, 6);
    EXPECT_EQ(state().p2_RingStonNo, 2);
    // Three dents with two blows each make 6; the four damages of the torch make one welding sound
    // each.
    EXPECT_EQ(timesHeard("Hammer.mp3"), 6);
    EXPECT_EQ(timesHeard("Welding.mp3"), 4);
    EXPECT_EQ(timesHeard("spray.mp3"), 6);
    EXPECT_EQ(timesHeard("use the hammer carefully.mp3"), 1);
    EXPECT_LE(timesHeard("fix the problem.mp3"), 1);

    wait(0.6s);
    tap(inLayer({1107, 374}));
    // The picture's 06 is the shape picked last, so the choice has reached the next scene.
    EXPECT_EQ(node("p2_Ring_06ring-back-part.png").color(), (Color{255, 0, 0}));
}

TEST_F(RingWorkshop, ARingLetGoTooSoonReturnsAndCanBeFetchedAgain) {
    // Lets go well short of {548, 450}, where bringRing() drops the ring. It is on its way back at
    // first and on its panel 0.8 s later.
    drag({at("p2_ring_Tool_Panel_1.png"), inLayer({300, 300})}, 50);
    EXPECT_FALSE(shows("p2_ring_Tool_Panel_1.png"));
    wait(0.8s);
    EXPECT_TRUE(shows("p2_ring_Tool_Panel_1.png"));
    EXPECT_TRUE(shows("Indication Hand.png"));
    EXPECT_FALSE(shows("p2_ringUse.png"));

    bringRing();
    EXPECT_TRUE(shows("p2_ring_Panel_1.png"));
    EXPECT_EQ(timesHeard("lets make a beautiful ring.mp3"), 2);
}

TEST_F(RingWorkshop, TheRingStaysWithItsFingerWhileAnotherLandsWandersAndLifts) {
    down(at("p2_ring_Tool_Panel_1.png"));
    slide({inLayer({300, 300})}, 30);
    fidget({40, 40});
    EXPECT_FALSE(shows("p2_ring_Tool_Panel_1.png")) << "the ring is still in hand";
    slide({inLayer({548, 450})}, 30);
    up();
    wait(2.8s);
    EXPECT_TRUE(shows("p2_ring_Panel_1.png"));
}

TEST_F(RingWorkshop, APalmOnTheLevelButtonThatACarryHidesTakesNoPart) {
    // Looked up before the carry begins, because a hidden button cannot be found by name.
    const Point corner = at("SettingLevel.png");
    // Within this test the name stands for this lambda and hides the fixture's rest(). It pairs
    // each step of the palm's drift with a piece of the play.
    const auto rest = [corner](Palm& palm, const std::function<void()>& play) {
        palm.land(corner);
        for (int step = 0; step < 8; ++step) {
            palm.drift();
            play();
        }
    };
    for (const bool liftsAfterTheDrop : {false, true}) {
        const auto [beside, alone] = playBesideAPalmAndAlone(
            game_,
            [&](Palm& palm) {
                // Both runs need a fresh level; the one from the constructor serves only to find
                // the corner.
                level(2);
                wait(3s);
                down(at("p2_ring_Tool_Panel_1.png"));
                slide({inLayer({300, 400})}, 30);
                rest(palm, [this] { wait(0.05s); });
                if (!liftsAfterTheDrop) palm.lift();
                slide({inLayer({548, 450})}, 30);
                if (liftsAfterTheDrop) palm.lift();
                up();
                wait(2.8s);
            },
            kSettledAndDrawn);
        EXPECT_TRUE(looksAlike(beside, alone));
        EXPECT_THAT(alone.shown, Contains(StartsWith("p2_ring_Panel_1.png "))) << "the shapes came";
    }

    const auto [beside, alone] = playBesideAPalmAndAlone(
        game_,
        [&](Palm& palm) {
            level(2);
            wait(3s);
            skipToTools();
            pick(Towel);
            rub(4, 4);
            // With the rubs before and after, this makes 4 + 16 + 4 = 24, too few to clean the
            // spot. Its opacity therefore still shows whether a rub was lost.
            rest(palm, [this] { rub(4, 2); });
            palm.lift();
            rub(4, 4);
            up();
        },
        kSettledAndDrawn);
    EXPECT_TRUE(looksAlike(beside, alone));
    EXPECT_THAT(alone.events, Contains("effect towel rub.mp3"));
}

TEST_F(RingWorkshop, APalmOnTheShapePanelsButtonsLeavesTheChoiceToTheChild) {
    const auto besideAPalmOn = [this](std::string_view button, const std::function<void()>& play) {
        auto [beside, alone] = playBesideAPalmAndAlone(
            game_,
            [&](Palm& palm) {
                level(2);
                wait(3s);
                bringRing();
                palm.land(at(button));
                palm.drift(4);
                play();
                palm.lift();
                wait(3.3s);
            },
            kSettledAndDrawn);
        EXPECT_TRUE(looksAlike(beside, alone)) << button;
        // `alone` is a structured binding, which a return does not move by itself, so without
        // std::move the whole result would be copied.
        return std::move(alone);
    };
    const Sight secondShape = besideAPalmOn("ringdown.png", [this] {
        tapAndWait(at(numbered("ring_Panel_", 2)));
        tap("SettingDone.png");
    });
    EXPECT_THAT(secondShape.shown, Contains(StartsWith("p2_ring_use2.png ")));
    EXPECT_THAT(secondShape.shown, Contains(StartsWith("p2_tool_box.png "))) << "the tools came";

    // Shape 5 is on the second page, so the child has to use the arrow and the panel while the
    // palm lies on the button that would close them.
    const Sight fifthShape = besideAPalmOn("SettingDone.png", [this] {
        tapAndWait(at("ringdown.png"));
        tapAndWait(at(numbered("ring_Panel_", 5)));
    });
    EXPECT_THAT(fifthShape.shown, Contains(StartsWith("p2_ring_use5.png ")));
    EXPECT_THAT(fifthShape.shown, Contains(StartsWith("SettingDone.png "))) << "the shapes stay";
}

TEST_F(RingWorkshop, DirtGoesInFortyFourRubsAndKeepsItsStateBetweenPicks) {
    skipToTools();
    pick(Towel);
    // One arrow for each of the four dirty spots.
    EXPECT_EQ(arrowsShown(), 4);
    shot("3-towel");
    rub(4, 16);
    // 170 is 255 less 17 steps of 5, and the 30 below is 170 less 28 more: one step beyond the
    // rubs in each pick. The next move clears all that is left at once.
    EXPECT_EQ(damage(4).opacity(), 170);
    rest();
    EXPECT_EQ(damage(4).parent()->scale(), Point(1, 1));

    pick(Towel);
    rub(4, 27);
    EXPECT_EQ(damage(4).opacity(), 30);
    move(aimAt(4, {2, 60}));
    EXPECT_EQ(damage(4).opacity(), 0);
    // The rubbing sound comes once for each pick, the spoken line only the first time.
    EXPECT_EQ(timesHeard("towel rub.mp3"), 2);
    EXPECT_EQ(timesHeard("need to clean it.mp3"), 1);
}

TEST_F(RingWorkshop, AStruckDentLocksTheToolsUntilTheHammerIsBack) {
    skipToTools();
    strike(Hammer, 5);
    EXPECT_NEAR(waitForSound("Hammer.mp3").count(), 0.7, kFewFrames);
    // Counted from the first blow, so the second falls 1.2 s after the strike.
    EXPECT_NEAR(waitForSound("Hammer.mp3").count(), 0.5, kFewFrames);
    up();
    wait(0.7s);
    // Empties the list while the hammer is still on its way, so that a single sound from the towel
    // would show.
    takeSounds();
    tap(icon(Towel));
    EXPECT_THAT(takeSounds(), IsEmpty());

    wait(0.3s);
    pick(Hammer);
    // Dent 5 is done, which leaves 6 and 7 to point at.
    EXPECT_EQ(arrowsShown(), 2);
}

// Two strikes at once would run two sequences on one tool.
TEST_F(RingWorkshop, NoToolReachesTwoDamagesAtOnce) {
    const Size probe{icon(Diamond).size().width * 0.3f, icon(Diamond).size().height * 0.3f};
    for (const auto& [first, last] : {std::pair{5, 7}, {8, 11}}) {
        for (int one = first; one < last; ++one) {
            const Rect box = damage(one).boundingBox();
            // The box grows by a whole probe on every side: one 40 wide with a probe of 10 gives
            // 60. A probe that touches the box cannot stick out of that, so if the next damage
            // lies outside, no place touches both.
            const Rect reach =
                Rect::around(box.center(), {box.width() + 2 * probe.width, box.height() + 2 * probe.height});
            for (int other = one + 1; other <= last; ++other)
                EXPECT_FALSE(reach.intersects(damage(other).boundingBox())) << one << " and " << other;
        }
    }
}

TEST_F(RingWorkshop, TheCompletionBurstSurvivesWhenTheTowelIsLast) {
    workAllBut(Towel);
    EXPECT_THAT(sounds(), Not(Contains(kCompletion)));
    work(Towel);
    // The finger is still down here, so the burst does not wait for the towel to be let go.
    wait(0.5s);
    EXPECT_EQ(timesHeard(kCompletion), 1);
}

TEST_F(RingWorkshop, TheDiamondAsLastToolCompletesTheSceneAtOnce) {
    workAllBut(Diamond);
    work(Diamond);
    // No stone is chosen and no panel closed: with the other work done, the scene changes as long
    // after the diamond as it otherwise does after the burst.
    EXPECT_NEAR(waitForScene(kNextScene).count(), 2, kFewFrames);
}

TEST_F(RingWorkshop, TheLevelButtonCancelsTheChangeOfScene) {
    workAllBut(Spray);
    work(Spray);
    up();
    waitForSound(kCompletion);
    // Leaves 0.2 s of the 2 s between the burst and the change of scene, so the tap comes while
    // the change is pending.
    wait(1.8s);
    takeEvents("scene");
    tap("SettingLevel.png");
    // Long enough for the cancelled change to show itself, had it still been due.
    wait(3s);
    EXPECT_THAT(takeEvents("scene"), ElementsAre("LevelScreen"));
    EXPECT_TRUE(input().isEnabled());
}

}  // namespace
}  // namespace wedding
