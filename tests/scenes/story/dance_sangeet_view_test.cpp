/*
 * Plays the dance level, where taps raise the bars of the dancers, full bars bring in guests, and
 * a bar that drains to 30 loses the game. The fixture finds dancers, bars and faces in the node
 * tree, and its helpers tap the neediest dancer until all seven are on the floor. The tests
 * measure winning, losing, resting and leaving against the game's clock.
 */
#include "scenes/story/dance_sangeet_view.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "support/playthrough.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Dance : public Playthrough {
protected:
    Dance() { level(8); }

    // Finds the bar by position, as the first child of the dancer's last child. The cast to a
    // reference throws if another kind of node stands there, so a changed tree shows up at once.
    static ProgressBar& barOf(const Node& dancer) {
        return dynamic_cast<ProgressBar&>(*dancer.children().back()->children().front());
    }

    std::vector<Node*> onFloor() {
        // Musicians and spectators are skeletons too; the tag tells dancers apart, and visibility
        // tells who has joined.
        return nodesWhere([](const Node& node) {
            return dynamic_cast<const SkeletonAnimation*>(&node) && node.tag() != kNoTag && node.isVisible();
        });
    }

    /// Just under the bar, where a child would aim.
    static Point faceOf(const Node& dancer) { return at(barOf(dancer)) - Point{0, 70}; }

    void tapLowestBar() {
        // A dancer who is not fully opaque is resting and ignores taps. Counting it as 200, above
        // a full bar's 100, keeps it from being picked while another is awake.
        const auto need = [](const Node* dancer) { return dancer->opacity() == 255 ? barOf(*dancer).percent() : 200; };
        tap(faceOf(*std::ranges::min(onFloor(), {}, need)));
    }

    void fillTheFloor() {
        // The limit of 1000 taps ends the loop if guests stop coming, and the assertion then
        // reports it. A failed ASSERT leaves only this helper, not the test that called it.
        for (int taps = 0; taps < 1000 && onFloor().size() < 7; ++taps) tapLowestBar();
        ASSERT_EQ(onFloor().size(), 7u);
    }
};

TEST_F(Dance, IsWonTenSecondsAfterTheLastGuestJoinsAndLeftByThePopup) {
    EXPECT_THAT(events("music"), Contains("dance musicc.mp3"));
    wait(1.5s);
    shot("dance_opening");
    fillTheFloor();
    const Seconds allDancing = time();
    for (int second = 1; second <= 9; ++second) {
        for (int taps = 0; taps < 6; ++taps) tapLowestBar();
        wait(0.8s);
        shot(fmt::format("dance_floor_{}", second));
    }
    waitUntil([&] { return hasClass("LevelCompleted"); });
    EXPECT_NEAR((time() - allDancing).count(), 10, 0.1);

    // Bars that filled meanwhile started more timers, and no bar may run out under the popup.
    wait(1s);
    shot("dance_won");
    // A bar filled to 103 needs 20.6 s to reach 30, so this wait outlasts even a bar filled just
    // before the win.
    wait(21s);
    EXPECT_EQ(nodes("LevelComplete.png").size(), 1u);
    EXPECT_FALSE(hasClass("GameOver"));
    tap(inLayer({592, 315}));
    waitForScene("LevelScreen");
}

TEST_F(Dance, IsLostWhenABarReachesThirtyAndCanBeReplayed) {
    state().RunningLevel = 1;
    scene("DanceSangeetView");
    ASSERT_EQ(onFloor().size(), 1u);
    const ProgressBar& bar = barOf(*onFloor().front());
    const float start = bar.percent();
    EXPECT_NEAR(start, 67.5, 17.6);

    // A bar reaches 30 after a fifth of a second for each point it starts with: 12 s from 60, 16 s
    // from 80.
    EXPECT_NEAR(waitUntil([&] { return hasClass("GameOver"); }).count(), start * 0.2, 0.1);
    EXPECT_FLOAT_EQ(bar.percent(), 30);
    shot("dance_lost");
    tap("Replay.png");
    waitForScene("transition");
    waitForScene("DanceSangeetView");
    EXPECT_FALSE(hasClass("GameOver"));
}

TEST_F(Dance, ALossBeforeTheWinTimerEndsStands) {
    fillTheFloor();
    Node& tired = *onFloor().front();
    // A resting dancer would ignore the tap below, so the test waits until it is opaque again.
    waitUntil([&] { return tired.opacity() == 255; });
    barOf(tired).setPercent(10);
    tap(faceOf(tired));
    // Longer than the ten seconds between a full floor and the win, so a win that was still to
    // come would have shown.
    wait(11s);
    EXPECT_TRUE(hasClass("GameOver"));
    EXPECT_FALSE(hasClass("LevelCompleted"));
}

TEST_F(Dance, AFullBarCallsAGuestAndItsDancerRestsForThreeSeconds) {
    Node& dancer = *onFloor().front();
    ProgressBar& bar = barOf(dancer);
    bar.setPercent(95);
    tap(faceOf(dancer));
    EXPECT_NEAR(bar.percent(), 99, 0.2);
    EXPECT_EQ(onFloor().size(), 1u);

    tap(faceOf(dancer));
    EXPECT_THAT(takeSounds(), ElementsAre("Tap Button.mp3", "Tap Button.mp3"));
    EXPECT_EQ(onFloor().size(), 2u);
    const auto watches = [](const Node& node) {
        return fileOf(node).ends_with(".json") && node.z() == 0 && node.isVisible();
    };
    // Of the seven guests two now dance, which leaves five to watch.
    EXPECT_EQ(nodesWhere(watches).size(), 5u);

    tap(faceOf(dancer));
    EXPECT_THAT(takeSounds(), IsEmpty());
    wait(0.5s);
    EXPECT_EQ(bar.percent(), 100) << "it drains from 103";
    EXPECT_NEAR(waitUntil([&] { return dancer.opacity() == 255; }).count(), 2.45, 0.1);
    // From 103 the bar falls 73 points in 20.6 s, about 3.5 a second, so three seconds of rest
    // leave about 92.4.
    EXPECT_NEAR(bar.percent(), 92.3, 0.5);
}

TEST_F(Dance, EveryFaceCanBeTappedThroughoutAndEveryoneStaysOnTheScreen) {
    const std::vector<Node*> everyone = nodes("*.json");
    std::vector<Node*> dancers;
    // Filled in the order of the tags, so that a dancer's index equals its tag in the check below.
    for (int tag = 0; tag < 7; ++tag) dancers.push_back(layer().childWithTag(tag));
    for (int moment = 0; moment < 200; ++moment) {
        wait(0.1s);
        for (const Node* dancer : dancers) {
            const auto isHit = [&](const Node* other) { return screenBox(*other).contains(faceOf(*dancer)); };
            // Takes the first dancer in tag order whose box holds the point. If a box with a lower
            // tag covered this face, the index would be too small.
            const auto first = std::ranges::find_if(dancers, isHit);
            ASSERT_EQ(first - dancers.begin(), dancer->tag()) << "at " << time().count();
        }
        for (const Node* person : everyone) ASSERT_LT(screenBox(*person).top, 772) << fileOf(*person);
    }
}

TEST_F(Dance, EveryListedAnimationExists) {
    const auto check = [&](const Role& role) {
        // Looks in the skeleton's data, so a misspelt name is found even if no test waits until it
        // plays.
        const auto& data = node<SkeletonAnimation>(fmt::format("{}.json", role.skeleton)).data();
        for (const auto name : role.animations) EXPECT_TRUE(data.findAnimation(name)) << role.skeleton << " " << name;
    };
    std::ranges::for_each(sangeetMusicians(), check);
    for (const Guest& guest : sangeetGuests()) {
        check(guest.spectator);
        check(guest.dancer);
    }
}

TEST_F(Dance, TheLevelButtonSilencesTheVoiceAndChangesTheMusicAsItLeaves) {
    takeEvents("music");
    tap("SettingLevel.png");
    wait(0.4s);
    EXPECT_THAT(takeEvents("music"), IsEmpty());
    waitForScene("LevelScreen");
    wait(1s);
    EXPECT_THAT(takeEvents("music"), Contains("level screen.mp3"));
    EXPECT_THAT(sounds(), ElementsAre("Other button.mp3"));
}

}  // namespace
}  // namespace wedding
