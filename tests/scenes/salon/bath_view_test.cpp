/*
 * Plays the bath on level 13: filling the tub, washing hair and body, drying, then adding petals
 * and bubbles. Foam is measured as the opacity of its node, which rises with rubbing and falls
 * under the shower. The helpers build on each other: fill() must come before the shampoo and soap,
 * and pourShampoo() before the rubbing hand can be used. The later tests add a second touch and
 * check that a tool stays with the finger that works with it.
 */
#include <gmock/gmock.h>

#include "engine/scene/progress_bar.h"
#include "support/beside_a_palm.h"
#include "support/playthrough.h"
#include "support/wandering.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Point kPourPoint{410, 684}, kOnHair{480, 660}, kOnWrap{440, 250}, kAboveHair{480, 740}, kBareWall{100, 500};
// A move on the hair adds one to the foam's opacity, which stops at 254, so this many moves fill
// it from any start. The same number is enough to rinse it off.
constexpr int kMovesToFoam = 255;
constexpr auto kThanks = "Wow! she feels so fresh after this bath. Thank you so much.mp3";

class Bath : public Playthrough {
protected:
    Bath() { level(13); }

    // The pattern leaves the shampoo's number open, since the tests foam the hair with different
    // bottles.
    int hairFoam() { return node("*HairBub*").opacity(); }
    int bodyFoam() { return node("BodyBubble.png").opacity(); }
    // The place to grab the shower by, 23 above the position of its node at rest.
    Point showerHead() { return inLayer({372, 730}); }

    // Waiting for the prompt matters: bottles, soaps, petals and creams do not answer until the
    // tub has been filled.
    void fill() {
        tap("Bath_Tub_1.png");
        waitForSound("Apply the shampoo.mp3");
    }
    void rub(Point spot, int moves) {
        // The finger swings between the spot and 2 units to its right, so successive moves differ.
        // If it already stands on the spot, the first move goes nowhere and adds no foam.
        for (int i = 0; i < moves; ++i) move(inLayer(spot + Point{2.f * (i % 2), 0}));
    }
    void use(Point tool, Point spot, int moves) {
        down(tool);
        rub(spot, moves);
        up();
        // Gives the tool time to return to its place before the next step looks for it.
        wait(0.4s);
    }
    void pourShampoo(int number) {
        // One move to the pour point is enough to start the pouring; the waits after it last until
        // the hand has slid in.
        use(at(fmt::format("Bath_Shampoo_{}.png", number)), kPourPoint, 1);
        wait(0.4s);
        shot("bath pouring");
        wait(1.8s);
    }
    void foamHair(int number = 1) {
        pourShampoo(number);
        use(at("RubHand.png"), kOnHair, kMovesToFoam);
    }
    void soap(int number = 1) { use(at(fmt::format("Bath_Soap_{}.png", number)), kOnWrap, kMovesToFoam); }
    void rinse(Point spot) { use(showerHead(), spot, kMovesToFoam); }
    void dry() {
        down(at("Bath_Towel.png"));
        // The list of drops is taken once before the first move, and the towel stays held from the
        // first drop to the last.
        for (Node* drop : nodes("Waterdrop.png")) move(at(*drop) + Point{0, 1});
        up();
    }
    /// From the start of the bath, rubs the hair once, then again while the palm lands on the spot and drifts, and
    /// after it lifts. Returns the hair's foam.
    int rubBeside(Palm& palm, Point spot) {
        // Starts the level anew, so the foam of an earlier run does not count in this one.
        level(13);
        fill();
        pourShampoo(1);
        // After a first rub the hand waits on the hair for the next finger.
        use(at("RubHand.png"), kOnHair, 10);
        palm.land(spot);
        down(inLayer(kOnHair));
        for (int i = 0; i < 54; ++i) {
            move(inLayer(kOnHair + Point{2.f * (i % 2), 0}));
            palm.drift();
        }
        palm.lift();
        // The loop above ended 2 units to the right, so here the first move counts as well.
        rub(kOnHair, 54);
        up();
        return hairFoam();
    }
};

TEST_F(Bath, IsPlayedToItsEnd) {
    wait(1.5s);
    shot("bath empty");
    tap("Bath_Tub_1.png");
    wait(1.5s);
    shot("bath filling");
    EXPECT_NEAR(node<ProgressBar>("Bath_TopWater_1.png").percent(), 50, 2);
    waitForSound("Apply the shampoo.mp3");

    foamHair();
    shot("bath hair foamed");
    EXPECT_EQ(hairFoam(), 254);
    down(showerHead());
    rub(kAboveHair, 60);
    shot("bath shower");
    // With the 60 moves before, this makes 254, exactly the foam there was, so the rinse ends at
    // zero.
    rub(kAboveHair, 194);
    up();
    EXPECT_EQ(hairFoam(), 0);
    waitForSound("Apply some soap.mp3");

    soap();
    shot("bath soaped");
    rinse(kOnWrap);
    waitForSound("Wipe it well.mp3");
    EXPECT_EQ(node("Bath_Towel.png").opacity(), 255);
    dry();
    EXPECT_FALSE(shows("Waterdrop.png"));
    // The towel dims once it has done its work; 255 is its look while still unused.
    EXPECT_EQ(node("Bath_Towel.png").opacity(), 150);
    waitForSound("Add some flowers petals into the bathtub.mp3");

    tap("Bath_Flower_1.png");
    waitForSound("Make some bubble in the tub.mp3");
    tap("Bath_Cream_1.png");
    wait(3s);
    shot("bath done");
    EXPECT_THAT(sounds(), Not(Contains("PhaseCompleteParticle.mp3"))) << "a choice is not a claimed touch";
    tap(inLayer(kBareWall));
    waitForSound(kThanks);
    EXPECT_TRUE(node("SettingLevel.png").isBusy());
    // The scene is complete already, so a second touch of the bare wall must not play the
    // completion sound again.
    tap(inLayer(kBareWall));
    EXPECT_THAT(sounds(), Contains("PhaseCompleteParticle.mp3").Times(1));
    EXPECT_THAT(sounds(), Not(Contains("Fill the bath tub with the warm water.mp3")));

    tap("SettingLevel.png");
    waitForScene("LevelScreen");
}

TEST_F(Bath, OnlyTheShowerAndTowelWorkUntilTheTubIsFilledOnce) {
    for (const auto* item : {"Bath_Shampoo_1.png", "Bath_Soap_1.png", "Bath_Flower_1.png", "Bath_Cream_1.png"})
        tap(item);
    EXPECT_THAT(takeSounds(), IsEmpty());

    down(showerHead());
    // Two moves are enough to start the looping sound and hide the level button. Both are undone
    // once the shower is let go and has returned.
    rub(kOnHair, 2);
    EXPECT_THAT(loopingSounds(), ElementsAre("Shower.mp3"));
    EXPECT_FALSE(shows("SettingLevel.png"));
    up();
    wait(0.4s);
    EXPECT_THAT(loopingSounds(), IsEmpty());
    EXPECT_TRUE(shows("SettingLevel.png"));
    EXPECT_EQ(node("Bath_Shower.png").position(), (Point{372, 707}));
    EXPECT_EQ(node("Bath_Towel.png").opacity(), 255);

    fill();
    // The tub is full, so this tap must not pour a second time.
    tap("Bath_Tub_1.png");
    EXPECT_THAT(sounds(), Contains("water pour in bath tub.mp3").Times(1));
}

TEST_F(Bath, ARinseOfBothFoamsCreditsOnlyOne) {
    fill();
    tap("Bath_Flower_3.png");
    tap("Bath_Cream_3.png");
    foamHair(3);
    soap(3);
    shot("bath both foams");
    // The moves would suffice to clear the hair, but one unit of its foam is held back while the
    // body still has foam.
    rinse(kAboveHair);
    EXPECT_EQ(hairFoam(), 1) << "its last trace waits for the other foam";
    rinse(kOnWrap);
    EXPECT_EQ(hairFoam() + bodyFoam(), 0);
    dry();
    // Both foams went in a single rinse and counted as one step, so a step is still open. Foaming
    // and rinsing the hair again supplies it.
    EXPECT_THAT(sounds(), Not(Contains("PhaseCompleteParticle.mp3")));

    foamHair(2);
    rinse(kAboveHair);
    waitForSound(kThanks);
}

TEST_F(Bath, TheHandStaysHeldUntilTheHairIsFoamed) {
    fill();
    use(at("Bath_Shampoo_2.png"), kBareWall, 1);
    EXPECT_EQ(node("Bath_Shampoo_2.png").position(), (Point{917, 678})) << "a bottle that is let go returns";
    pourShampoo(2);
    shot("bath hand");
    use(at("RubHand.png"), kOnHair, 10);
    // The touch begins on the shower, but the hand is still held and takes the moves: the foam
    // goes from 10 to 20 and no shower is heard.
    use(showerHead(), kOnHair, 10);
    EXPECT_EQ(hairFoam(), 20);
    // The drop loses two units of opacity for each unit of foam: 255 - 2 * 20 = 215.
    EXPECT_EQ(node("HairDrop_2.png").opacity(), 215);
    EXPECT_THAT(sounds(), Not(Contains("Shower.mp3")));
    EXPECT_THAT(sounds(), Contains("shampoo conditioner rub.mp3").Times(1));
}

TEST_F(Bath, TheShowerSendsTheHandAwayEvenAsItSlidesIn) {
    fill();
    use(at("Bath_Shampoo_1.png"), kPourPoint, 1);
    // Goes on as soon as the hand's node exists, before it has reached its place. pourShampoo()
    // would wait too long for this.
    waitUntil([&] { return !nodes("RubHand.png").empty(); });
    use(showerHead(), kBareWall, 20);
    EXPECT_FALSE(shows("RubHand.png"));

    pourShampoo(2);
    // The second bottle's drop has replaced the first one's instead of joining it.
    EXPECT_EQ(nodes("HairDrop_*").size(), 1u);
}

TEST_F(Bath, AToolStaysWithItsFingerWhileAnotherLandsWandersAndLifts) {
    fill();
    down(at("Bath_Shampoo_1.png"));
    move(inLayer({600, 500}));
    fidget(inLayer(kBareWall));
    EXPECT_EQ(at("Bath_Shampoo_1.png"), inLayer({600, 500}));
    EXPECT_EQ(nodes("Bath_Shampoo_1.png").size(), 2) << "the bottle is still in hand, not on its shelf";

    move(inLayer(kPourPoint));
    // The bottle is still held here, so the pouring begins without the finger being lifted.
    wait(0.6s);
    EXPECT_TRUE(shows("Shampoo_Bottle_Drop_1.png"));
    up();
    wait(1.8s);

    // The rubbing hand stays in hand after a lift, and goes with the next finger that lands.
    Palm palm(game_);
    palm.land(inLayer(kBareWall));
    down(at("RubHand.png"));
    up();
    down(inLayer(kOnHair));
    for (const Point drift : kWandering) {
        move(inLayer(kOnHair + drift));
        palm.drift();
    }
    EXPECT_EQ(at("RubHand.png"), inLayer(kOnHair));
    palm.lift();
    rub(kOnHair, kMovesToFoam);
    EXPECT_EQ(hairFoam(), 254);
}

TEST_F(Bath, TheWaitingHandGoesToTheFingerThatRubsNotToAHandRestingBeside) {
    const auto foamAfterRubbing = [this](bool beside) {
        Palm palm(game_, beside);
        return rubBeside(palm, inLayer(kBareWall));
    };
    const int alone = foamAfterRubbing(false);
    // Without this, two runs in which nothing was foamed would pass as equal.
    EXPECT_GT(alone, 100);
    EXPECT_EQ(foamAfterRubbing(true), alone);
}

TEST_F(Bath, TheWaitingHandGoesToTheFingerThatRubsNotToAPalmOnTheTubTheBrideOrTheShelf) {
    const Node& shelf = *node("Bath_Panel.png").parent();
    const struct {
        std::string_view on;
        Point palm;
    } cases[] = {
        {"the tub", inLayer({700, 190})},
        {"the tap", inLayer({256, 200})},
        {"the bride", inLayer(kOnWrap)},
        // Between the shampoos and the soaps.
        {"the shelf", shelf.toWorld({908, 570})},
    };
    for (const auto& [on, spot] : cases) {
        SCOPED_TRACE(on);
        int foam = 0;
        const auto [beside, alone] = playBesideAPalmAndAlone(game_, [&](Palm& palm) { foam = rubBeside(palm, spot); });
        EXPECT_EQ(foam, 10 + 2 * 54 - 1) << "every move rubs but the first, which stays where the finger landed";
        EXPECT_TRUE(looksAlike(beside, alone));
    }
}

TEST_F(Bath, APalmOnTheLevelButtonLeavesNoBathWhileTheShampooIsCarried) {
    // Read while the button shows, because it hides as soon as the bottle is carried.
    const Point levelButton = at("SettingLevel.png");
    // Where the button hides as the bottle moves, and where it shows still.
    for (const bool landsFirst : {false, true}) {
        SCOPED_TRACE(landsFirst ? "on the button" : "on its hidden place");
        const auto [beside, alone] = playBesideAPalmAndAlone(game_, [&](Palm& palm) {
            level(13);
            fill();
            if (landsFirst) palm.land(levelButton);
            down(at("Bath_Shampoo_1.png"));
            move(inLayer({600, 500}));
            if (!landsFirst) palm.land(levelButton);
            for (int step = 1; step <= 24; ++step) {
                // Twenty-four steps of 8 take the bottle from x 600 to 408, close to the pour
                // point but well below it.
                move(inLayer({600.f - 8 * static_cast<float>(step), 500}));
                palm.drift();
            }
            palm.lift();
            move(inLayer(kPourPoint));
            up();
            wait(2.5s);
        });
        EXPECT_EQ(alone.scene, "BathView");
        // The shampoo was poured in spite of the palm, so the hand has come in.
        EXPECT_TRUE(shows("RubHand.png"));
        EXPECT_TRUE(looksAlike(beside, alone));
    }
}

TEST_F(Bath, AChoiceReplacesTheOneBefore) {
    fill();
    // Drops the sounds made by the filling, so the counts below cover the choices alone.
    takeSounds();
    for (const auto* item : {"Bath_Cream_1.png", "Bath_Flower_1.png", "Bath_Cream_2.png", "Bath_Flower_2.png"})
        tap(item);
    // Petals 2 are chosen already, so the five taps give four bursts.
    tap("Bath_Flower_2.png");
    wait(3s);
    shot("bath second choices");
    EXPECT_TRUE(shows("Bath_Bubble_2.png") && shows("Bath_Flower_Used_2.png"));
    EXPECT_EQ(node("Bath_Cream_1.png").opacity(), 255);
    EXPECT_EQ(node("Bath_Cream_2.png").opacity(), 150);
    const Names heard = takeSounds();
    EXPECT_THAT(heard, Contains("ToolCompleteParticle.mp3").Times(4));
    EXPECT_THAT(heard, Contains("Add some flowers petals into the bathtub.mp3").Times(1));
    // The cream was chosen before the petals, so nothing is left to ask for once the petals are
    // in.
    EXPECT_THAT(heard, Not(Contains("Make some bubble in the tub.mp3")));
}

}  // namespace
}  // namespace wedding
