/*
 * Plays the popup in which bottles are poured into a bowl and a ladle fills the spray, and checks
 * the mixed colour, the timing of the locks and what the salon shows afterwards. The fixture opens
 * the popup before each test. A pour carries a bottle to the bowl and waits until the next pick
 * counts, and the ladle's trip finishes the mix and lets the popup close by itself. Targets are
 * given in layer coordinates, and a carried bottle's position is compared with them directly.
 */
#include "engine/scene/progress_bar.h"
#include "salon_visit.h"
#include "support/beside_a_palm.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr Point kInBowl{440, 270}, kBesideRack{770, 480};
constexpr Point kFirstHome{350, 498}, kFifthHome{355, 390}, kLadleRest{365, 404};

class SprayMixing : public SalonVisit {
protected:
    SprayMixing() {
        enter();
        open();
    }

    void open() {
        tap(kSpray);
        wait(0.7s);
    }
    /// The one on the rack, as opposed to its small copies above.
    Node& bottle(int number) {
        // The underscore keeps bottle 1 apart from any name that begins with Bottle10. The bottle
        // on the rack is told from its copies by an anchor at y = 0. The popup must be open, as
        // the search counts on finding one.
        const auto all = nodes(fmt::format("Bottle{}_*", number));
        return **std::ranges::find(all, 0.f, [](const Node* node) { return node->anchor().y; });
    }
    Color mix() { return node("P4_liquid-Fill_1.png").color(); }

    void carry(Point from, Point to) {
        down(from);
        move(inLayer(to));
        up();
    }
    void pour(int number) {
        carry(at(bottle(number)), kInBowl);
        // The two waits make 3.1 s, just over the 3 s that a drop in the bowl blocks the next
        // pick.
        wait(1.7s);
        shot(fmt::format("spray pouring {}", number));
        wait(1.4s);
    }
    void close() {
        tap("Common_Close.png");
        wait(1s);
    }
};

TEST_F(SprayMixing, ThreeStirredColoursFillTheSalonsSpray) {
    shot("spray open");
    const std::pair<int, Color> kPours[] = {
        {1, {189, 61, 247}}, {2, {188, 44, 253}}, {3, {249, 3, 49}}, {4, {249, 3, 49}}};
    // The fourth pour repeats the third's colour, because the mix is full after three.
    for (const auto& [number, expected] : kPours) {
        pour(number);
        EXPECT_EQ(mix(), expected) << "after bottle " << number;
    }
    EXPECT_EQ(bottle(1).position(), kFirstHome);
    EXPECT_EQ(nodes("Bottle4_1.png").size(), 1u) << "a fourth pour is not shown among the three";
    shot("spray ladle");

    carry(at("P4ladle.png"), kInBowl);
    wait(0.9s);
    shot("spray scooping");
    // The filling has begun, so this tap must not close the popup. The percentage read 3.1 s later
    // proves that it is still there.
    tap("Common_Close.png");
    wait(1.6s);
    shot("spray filling");
    wait(1.5s);
    shot("spray full");
    EXPECT_EQ(node<ProgressBar>("P5_BottlePaer3.png").percent(), 100) << "the close button no longer counts";

    EXPECT_NEAR(waitUntil([&] { return !hasClass("Spray_Popup"); }).count(), 1.05, 0.1);
    EXPECT_TRUE(shows("P5_PanelLiquide.png"));
    EXPECT_EQ(node("P5_PanelLiquide.png").color(), (Color{249, 3, 49}));
    EXPECT_THAT(sounds(), IsSupersetOf({"Liquid Put In Bowl.mp3", "Stir it properly.mp3", "awesome.mp3",
                                        "Liquid Mixture Put In Scent bottle.mp3", "Jar Lid Close 1.mp3",
                                        "ToolCompleteParticle.mp3", "pop up Window close.mp3"}));
    tap(kSpray);
    EXPECT_THAT(sounds(), Contains("Apply some Spray.mp3"));
}

TEST_F(SprayMixing, ClosingBeforeTheStirLeavesTheSprayEmpty) {
    pour(7);
    // The popup is closed without waiting for this pour, so it goes while the bottle is still at
    // work.
    carry(at(bottle(6)), kInBowl);
    close();
    EXPECT_FALSE(hasClass("Spray_Popup"));
    EXPECT_FALSE(shows("P5_PanelLiquide.png"));

    open();
    // The same bottle three times gives a colour of its own, which anything left over from bottles
    // 6 and 7 would shift.
    for (int i = 0; i < 3; ++i) pour(8);
    EXPECT_EQ(mix(), (Color{0, 226, 79})) << "it starts from scratch";
}

TEST_F(SprayMixing, PicksWaitAfterAReleaseAndAfterADrop) {
    const auto canPick = [&] {
        down(at(bottle(8)));
        // A held bottle is raised to z = 20, so this has to be read before the finger lifts.
        const bool picked = bottle(8).z() == 20;
        up();
        return picked;
    };
    carry(at(bottle(1)), kBesideRack);
    EXPECT_FALSE(canPick());
    wait(0.6s);
    EXPECT_EQ(bottle(1).position(), kFirstHome);

    carry(at(bottle(6)), kInBowl);
    wait(2.8s);
    EXPECT_FALSE(canPick());
    // A drop blocks picks for between 2.8 and 3 s, much longer than the 0.6 s that are enough
    // after a release beside the rack.
    wait(0.2s);
    EXPECT_TRUE(canPick());
}

TEST_F(SprayMixing, ABottleStaysWithItsFingerWhileAnotherLandsWandersAndLifts) {
    down(at(bottle(1)));
    move(inLayer(kBesideRack));
    fidget(inLayer({770, 200}));
    EXPECT_EQ(bottle(1).position(), kBesideRack);
    move(inLayer(kInBowl));
    up();
    wait(3s);
    EXPECT_EQ(mix(), Color(189, 61, 247));
}

TEST_F(SprayMixing, ATouchOnBothLadleAndBottleTakesOnlyTheLadle) {
    for (const int number : {5, 6, 7}) pour(number);
    constexpr Point kOnBoth{360, 410};
    // If the two did not overlap here, the rest would prove nothing, so the test stops.
    ASSERT_TRUE(bottle(5).contains(kOnBoth) && node("P4ladle.png").contains(kOnBoth));

    down(inLayer(kOnBoth));
    // The smallest move starts the drag without bringing the ladle near the bowl, so a mix
    // finished now would come from the resting place alone.
    move(inLayer(kOnBoth + Point{1, 0}));
    EXPECT_FALSE(state().isSparyDone) << "the resting ladle is clear of the bowl";
    move(inLayer(kBesideRack));
    EXPECT_NEAR(node("P4ladle.png").position().x, kBesideRack.x, 1);
    EXPECT_EQ(bottle(5).position(), kFifthHome);
    up();
    wait(0.6s);
    EXPECT_EQ(node("P4ladle.png").position(), kLadleRest);
}

TEST_F(SprayMixing, APalmOnTheCloseButtonClosesNothingWhileABottleIsCarried) {
    const Point close = at("Common_Close.png");
    for (const bool landsFirst : {true, false}) {
        SCOPED_TRACE(landsFirst ? "before the bottle is taken" : "while it is carried");
        const auto [beside, alone] = playBesideAPalmAndAlone(game_, [&](Palm& palm) {
            enter();
            open();
            if (landsFirst) palm.land(close);
            down(at(bottle(1)));
            move(inLayer(kBesideRack));
            if (!landsFirst) palm.land(close);
            // The bottle is held still while the palm drifts, and is carried on only after the
            // palm has lifted.
            palm.drift(24);
            palm.lift();
            move(inLayer(kInBowl));
            up();
            wait(3s);
        });
        EXPECT_TRUE(hasClass("Spray_Popup"));
        // The colour of a single pour from bottle 1, so the drop still counted.
        EXPECT_EQ(mix(), Color(189, 61, 247));
        EXPECT_TRUE(looksAlike(beside, alone));
    }
}

}  // namespace
}  // namespace wedding
