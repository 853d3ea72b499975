/*
 * Follows the haldi recipe of level 9: spoonfuls of flour and turmeric, bowls poured in a fixed
 * order, then stirring until the paste is ready. Progress is read from the number in the mixing
 * bowl's picture file and from the spoken instructions. Touches count only after the first
 * instruction, so tests begin with awaitStart(). A spoonful is a dip(), which leaves the finger
 * down, followed by a tip(), which lifts it over the mixing bowl; the waits in the helpers let
 * each animation end before the next touch.
 */
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr Point kInFlour{850, 380}, kInTurmeric{400, 300}, kOverMixingBowl{520, 520};
// The number of finger moves that take the spoon once round the bowl.
constexpr int kMovesALap = 35;
/// A screen point where a finger touches nothing.
constexpr Point kBareTable{40, 40};

class HaldiRecipe : public Playthrough {
protected:
    HaldiRecipe() { level(9); }

    void awaitStart() { waitForSound("First of all add some gram flour.mp3"); }
    /// The spoon on the table, as opposed to the one that is carried.
    Node& spoon() { return *node("Haldi_Spoon_1.png").parent(); }
    std::string paste() { return fileOf(node("EmptyBowl_Frame_*")); }

    // Returns with the finger still down and the spoon filled; the caller has to end the touch
    // with tip() or up().
    void dip(Point bowl) {
        down(at(spoon()));
        move(inLayer(bowl));
        wait(0.5s);
    }
    void tip() {
        move(inLayer(kOverMixingBowl));
        up();
    }
    void addSpoonfuls(Point bowl, int count) {
        for (int i = 0; i < count; ++i) {
            dip(bowl);
            tip();
            // The spoon cannot be taken while it pours, so a shorter wait would lose the next
            // spoonful.
            wait(1.4s);
        }
    }
    void pourBowl(std::string_view name) {
        drag({at(fmt::format("{}_Bowl_2.png", name)), inLayer({430, 430})});
        wait(0.7s);
        shot(fmt::format("pouring {}", name));
        wait(1.4s);
    }
    // The finger swings between x = 100 and 101, far from the bowl: stirring goes by the number of
    // moves, not by where or how far they lead.
    void stir(int moves) {
        down(at(spoon()));
        for (int i = 0; i < moves; ++i) move({100.f + i % 2, 100});
        up();
    }
};

TEST_F(HaldiRecipe, IsFollowedFromTheFirstSpoonfulToTheLastLap) {
    awaitStart();
    wait(0.6s);
    shot("recipe");
    // Each spoonful moves the picture on by one: 2 after the first, 5 after these four, and 7
    // after the two of turmeric.
    addSpoonfuls(kInFlour, 4);
    EXPECT_EQ(paste(), "EmptyBowl_Frame_5.png");
    pourBowl("Bession");
    addSpoonfuls(kInTurmeric, 2);
    EXPECT_EQ(paste(), "EmptyBowl_Frame_7.png");
    for (const auto& [name, picture] : {std::pair{"Haldi", 8}, {"Almond", 16}, {"Milk", 20}}) {
        pourBowl(name);
        EXPECT_EQ(paste(), fmt::format("EmptyBowl_Frame_{}.png", picture));
    }
    EXPECT_THAT(takeSounds(), IsSupersetOf({"now add some turmeric powder.mp3", "and now add some almond oil.mp3",
                                            "now add some milk.mp3"}));

    // Stops one move short of a lap, so the picture may change only with the single move of the
    // next touch. Moves add up across lifts: 34 + 1 = 35.
    stir(kMovesALap - 1);
    EXPECT_EQ(spoon().position(), Point(403, 388));
    EXPECT_THAT(takeSounds(), ElementsAre("Tap Button.mp3", "mixture mix with spoon.mp3"));
    EXPECT_THAT(events("effect_stop"), Contains("mixture mix with spoon.mp3"));
    stir(1);
    EXPECT_EQ(paste(), "EmptyBowl_Frame_18.png");
    // 4 * 35 + 12 and 4 * 35 - 12 moves make 280, or eight laps; with the first that is nine. The
    // split in mid-lap lets the picture be taken with the spoon on its way.
    stir(4 * kMovesALap + 12);
    shot("stirring");
    stir(4 * kMovesALap - 12);
    EXPECT_THAT(takeSounds(), Contains("wow, our ubtan is ready to use.mp3"));
    EXPECT_NEAR(waitForSound("PhaseCompleteParticle.mp3").count(), 3, 0.1);
    EXPECT_TRUE(node("SettingLevel.png").isBusy());
    shot("paste");

    // The spoon can still be taken once the paste is ready, and a further lap leaves the picture
    // at 26.
    stir(kMovesALap);
    EXPECT_EQ(paste(), "EmptyBowl_Frame_26.png");
    tap("SettingLevel.png");
    waitForScene("LevelScreen");
}

TEST_F(HaldiRecipe, TakesNoTouchBeforeItsFirstInstruction) {
    tap(spoon());
    tap("SettingLevel.png");
    // Not even the tap sound may be heard, so both touches were ignored.
    EXPECT_THAT(sounds(), IsEmpty());
    awaitStart();
    EXPECT_THAT(playingSounds(), ElementsAre("First of all add some gram flour.mp3"));
}

TEST_F(HaldiRecipe, ADroppedSpoonfulGoesBackButALiftDuringTheDipKeepsIt) {
    awaitStart();
    dip(kInFlour);
    EXPECT_TRUE(shows("Bession_Bowl_4.png"));
    EXPECT_FALSE(shows("SettingLevel.png"));
    shot("spoonful");
    // Lifts over the flour instead of the mixing bowl: the spoonful is lost, the flour bowl looks
    // as before, and the level button returns.
    up();
    EXPECT_TRUE(shows("Bession_Bowl_3.png"));
    EXPECT_THAT(nodes("Spoon_Item_*"), IsEmpty());
    EXPECT_TRUE(shows("SettingLevel.png"));

    // A step of 1000 makes the whole way in one move, and the finger lifts at once, while the dip
    // still runs. The filled spoon then waits for the next touch, which may land anywhere.
    drag({at(spoon()), inLayer(kInFlour)}, 1000);
    wait(0.5s);
    down({100, 100});
    tip();
    wait(1.4s);
    EXPECT_EQ(paste(), "EmptyBowl_Frame_2.png");
}

TEST_F(HaldiRecipe, TheSpoonStaysWithItsFingerWhileAnotherLandsWandersAndLifts) {
    awaitStart();
    down(at(spoon()));
    move(inLayer({700, 450}));
    const Point carried = node("Haldi_Spoon_2.png").position();
    // A second finger comes and goes on the bare table, first with an empty spoon in hand and
    // later with a full one; neither may drop the spoon.
    fidget(kBareTable);
    EXPECT_EQ(node("Haldi_Spoon_2.png").position(), carried);
    EXPECT_FALSE(spoon().isVisible()) << "the spoon is still in hand";

    move(inLayer(kInFlour));
    wait(0.5s);
    fidget(kBareTable);
    tip();
    wait(1.4s);
    EXPECT_EQ(paste(), "EmptyBowl_Frame_2.png");
}

TEST_F(HaldiRecipe, TheHiddenSpoonCannotBeTakenWhileItPours) {
    awaitStart();
    addSpoonfuls(kInFlour, 3);
    // The fourth spoonful is made without the wait in addSpoonfuls(), so that the tap on the spoon
    // falls within the pour.
    dip(kInFlour);
    tip();
    takeSounds();
    tap(spoon());
    EXPECT_THAT(takeSounds(), IsEmpty());
    wait(0.4s);
    shot("tipping");
    // 0.4 s + 1 s make up the usual 1.4 s, after which the flour bowl can be poured.
    wait(1s);
    pourBowl("Bession");
    EXPECT_THAT(takeSounds(), Contains("now add some turmeric powder.mp3"));
}

TEST_F(HaldiRecipe, AfterALiftThatWentUnheardAFingerOnTheHiddenSpoonsPlaceTakesItAnew) {
    awaitStart();
    const Point rest = at(spoon());
    // The dip switches touch off, and the lift meanwhile is not heard: the spoon stays in hand, hidden on the table.
    drag({rest, inLayer(kInFlour)}, 1000);
    wait(0.5s);
    ASSERT_FALSE(spoon().isVisible());
    takeSounds();
    // Another finger number than the one that took the spoon, so the spoon must change hands.
    down(rest, 1);
    EXPECT_THAT(takeSounds(), ElementsAre("Tap Button.mp3"));
    EXPECT_EQ(at("Haldi_Spoon_2.png"), rest) << "the carried spoon comes to the finger";
    move(inLayer(kOverMixingBowl), 1);
    up(1);
    wait(1.4s);
    EXPECT_EQ(paste(), "EmptyBowl_Frame_2.png");
}

TEST_F(HaldiRecipe, OnlyTheNextBowlMovesAndItsHintStartsAtItsHome) {
    awaitStart();
    addSpoonfuls(kInFlour, 4);
    takeSounds();
    tap(spoon());
    // After four spoonfuls the flour bowl is next, so the spoon and the turmeric bowl must both
    // stay silent.
    tap("Haldi_Bowl_2.png");
    EXPECT_THAT(takeSounds(), IsEmpty());

    const Node& flour = node("Bession_Bowl_2.png");
    const Point home = flour.position();
    // Lets go far from the mixing bowl, which sends the flour bowl home; the tap that follows
    // meets it on the way.
    drag({at(flour), inLayer({900, 60})});
    tap(flour);
    EXPECT_THAT(takeSounds(), ElementsAre("Tap Button.mp3")) << "a bowl on its way home cannot be taken";
    waitUntil([&] { return shows("Indication Hand.png"); });
    EXPECT_EQ(flour.position(), home);
    EXPECT_LT(distance(node("Indication Hand.png").position(), home), 20);
}

}  // namespace
}  // namespace wedding
