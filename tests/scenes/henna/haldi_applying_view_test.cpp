/*
 * Rubs haldi on the bride in level 10 and checks the paint, her eyes, the sounds and the end of
 * the ceremony. Paths are written in layer coordinates and turned into screen points by the
 * fixture before the finger follows them. Five strokes, one for each area, recur through the
 * tests, and the ending may sound only once all five areas show haldi and the rubbing finger has
 * lifted. Several tests keep another finger or a palm on the glass to prove that it changes none
 * of this.
 */
#include <gmock/gmock.h>

#include "kit/paint/henna_painter.h"
#include "support/beside_a_palm.h"
#include "support/playthrough.h"
#include "support/wandering.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class HaldiCeremony : public Playthrough {
protected:
    HaldiCeremony() { level(10); }

    void rub(const std::vector<Point>& path) {
        std::vector<Point> onScreen;
        for (const Point point : path) onScreen.push_back(inLayer(point));
        drag(onScreen, 20);
    }
    // Both pictures are asked for, so a moment when the lids and the open eyes show together does
    // not count as shut.
    bool eyesAreShut() { return shows("Haldi_EB.png") && !shows("Haldi_Character_5.png"); }
};

TEST_F(HaldiCeremony, EndsOnceWhenAllFiveAreasHaveBeenRubbed) {
    waitForSound("Apply haldi on the brides body.mp3");
    shot("ceremony");
    const Point shin = inLayer({537, 290});
    // The bare skin has to be read before the first rub, as it is the yardstick for the yellow
    // below.
    const Color bare = colorAt(shin);

    rub({{460, 700}, {540, 700}, {540, 620}, {460, 620}});
    EXPECT_FALSE(shows("Indication Hand.png"));
    rub({{420, 540}, {420, 470}, {450, 420}});
    rub({{580, 540}, {580, 470}, {560, 420}});
    // This stroke runs down x = 535 from y = 340 to 150 and so crosses the shin point at (537,
    // 290).
    rub({{535, 340}, {535, 150}});
    EXPECT_LT(colorAt(shin).b, bare.b - 40) << "the skin has turned yellow";
    EXPECT_THAT(sounds(), Contains("haldi apply.mp3"));
    // Four of the five areas are done here, which must not be enough.
    EXPECT_THAT(sounds(), Not(Contains("PhaseCompleteParticle.mp3")));

    rub({{475, 340}, {475, 150}});
    shot("rubbed");
    // Rubbing the finished fifth area again must not play the ending twice.
    rub({{475, 150}, {475, 340}});
    EXPECT_THAT(sounds(), Contains("PhaseCompleteParticle.mp3").Times(1));
    EXPECT_TRUE(node("SettingLevel.png").isBusy());
    tap("SettingLevel.png");
    waitForScene("LevelScreen");
}

TEST_F(HaldiCeremony, AnAreaCountsOnlyOnceItsHaldiShowsWhateverFingerRubs) {
    const auto areasShowingHaldi = [this] {
        // The cast gives null for any other kind of node, which counts as false in the filter.
        const auto isPainter = [](const Node& node) { return dynamic_cast<const ZoSpriteFloodFillMahendi*>(&node); };
        return std::ranges::count_if(nodesWhere(isPainter), [](const Node* node) {
            const auto& painter = dynamic_cast<const ZoSpriteFloodFillMahendi&>(*node);
            // Looks at every second unit in both directions, and a single point with some alpha is
            // enough for an area to count.
            for (float y = 0; y < 1000; y += 2)
                for (float x = 0; x < 800; x += 2)
                    if (painter.paintAt({x, y}).a != 0) return true;
            return false;
        });
    };
    const std::vector<std::vector<Point>> strokes = {
        {{460, 700}, {540, 700}, {540, 620}, {460, 620}},
        {{420, 540}, {420, 470}, {450, 420}},
        {{580, 540}, {580, 470}, {560, 420}},
        {{535, 340}, {535, 150}},
        {{475, 340}, {475, 150}},
    };
    // Moves of a unit or less lay no haldi.
    for (const auto& stroke : strokes) {
        down(inLayer(stroke.front()));
        // These are the same paths as in the second round; only the step differs, 0.8 here against
        // 20 in rub().
        for (std::size_t next = 1; next < stroke.size(); ++next) slide({inLayer(stroke[next])}, 0.8f);
        up();
    }
    EXPECT_EQ(areasShowingHaldi(), 0);
    EXPECT_THAT(sounds(), Not(Contains("PhaseCompleteParticle.mp3")));

    // Finger 1 stays down through all the strokes that follow, and each area must still count.
    down({24.5f, 24.5f}, 1);
    for (const auto& stroke : strokes) rub(stroke);
    EXPECT_EQ(areasShowingHaldi(), 5);
    EXPECT_THAT(sounds(), Contains("PhaseCompleteParticle.mp3").Times(1));
}

TEST_F(HaldiCeremony, TheBrideBlinksAndKeepsHerEyesShutWhileHerFaceIsRubbed) {
    EXPECT_NEAR(waitUntil([&] { return eyesAreShut(); }).count(), 3, 0.1);
    EXPECT_NEAR(waitUntil([&] { return !eyesAreShut(); }).count(), 0.4, 0.05);

    down(inLayer({490, 650}));
    move(inLayer({520, 660}));
    // Four seconds outlast both the 3 s between blinks and the 0.4 s of a blink, so only the
    // finger on her face can be keeping the eyes shut.
    wait(4s);
    EXPECT_TRUE(eyesAreShut());
    shot("eyes shut");
    move(inLayer({600, 660}));
    // Nothing is waited for here: the eyes open with the very move that leaves the face, though
    // the finger is still down.
    EXPECT_FALSE(eyesAreShut());
    move(inLayer({520, 660}));
    up();
    // The pause before the next blink starts afresh once the face is let go.
    EXPECT_NEAR(waitUntil([&] { return eyesAreShut(); }).count(), 3, 0.1);
}

TEST_F(HaldiCeremony, OnlyTheLiftOfTheFingerThatRubsEndsTheCeremony) {
    constexpr Point kResting{24.5f, 24.5f};
    rub({{460, 700}, {540, 700}, {540, 620}, {460, 620}});
    rub({{420, 540}, {420, 470}, {450, 420}});
    rub({{580, 540}, {580, 470}, {560, 420}});
    rub({{535, 340}, {535, 150}});
    down(kResting, 1);
    down(inLayer({475, 340}));
    slide({inLayer({475, 150})}, 20);
    // The resting finger lifts first, when the fifth area is already rubbed, so an ending tied to
    // any lift would sound too early.
    up(1);
    EXPECT_THAT(sounds(), Not(Contains("PhaseCompleteParticle.mp3")));
    up();
    EXPECT_THAT(sounds(), Contains("PhaseCompleteParticle.mp3").Times(1));
}

TEST_F(HaldiCeremony, AHandRestingBesideNeitherOpensHerEyesNorSilencesTheRub) {
    constexpr Point kResting{24.5f, 24.5f};
    Palm palm(game_);
    palm.land(kResting);
    down(inLayer({490, 650}));
    for (std::size_t move = 0; move < kWandering.size(); ++move) {
        // The finger swings between x = 500 and 520, so it keeps rubbing the face while the palm
        // drifts.
        this->move(inLayer({500.f + 20 * static_cast<float>(move % 2), 660}));
        palm.drift();
        EXPECT_TRUE(eyesAreShut()) << "after move " << move;
    }
    // Takes away the stops heard so far, so that the next check sees only what the lift of the
    // palm causes.
    takeEvents("effect_stop");
    palm.lift();
    EXPECT_THAT(takeEvents("effect_stop"), IsEmpty());
    EXPECT_TRUE(eyesAreShut());
    up();
    EXPECT_THAT(takeEvents("effect_stop"), Contains("haldi apply.mp3"));
}

}  // namespace
}  // namespace wedding
