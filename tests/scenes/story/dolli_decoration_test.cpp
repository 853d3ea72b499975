/*
 * Decorates the doli by tapping its four thumbnails and checks the pictures, the voices and the
 * celebration. The fixture starts at the level, choose() taps a category, and praiseCount() picks
 * the praises out of the sounds played so far. The tests of timing depend on the exact waits
 * between taps.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/skeleton/skeleton_animation.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Doli : public Playthrough {
protected:
    Doli() { level(12); }

    void choose(int category) { tap(fmt::format("Dolli_PanelThumb_{}.png", category)); }
    int praiseCount() const {
        const Names praise{"awesome.mp3", "beautiful.mp3", "fantatic.mp3", "nice.mp3", "sparkling.mp3", "unique.mp3"};
        return static_cast<int>(std::ranges::count_if(
            sounds(), [&](const std::string& sound) { return std::ranges::find(praise, sound) != praise.end(); }));
    }
};

TEST_F(Doli, EveryLayerStartsAtItsFirstDesignAndTheFinishedDoliIsCelebrated) {
    EXPECT_TRUE(shows("Dolli_Used_2_4.png"));
    for (int category = 1; category <= 4; ++category) {
        // Checked before each category's taps, so three finished categories are not enough to
        // celebrate.
        EXPECT_FALSE(node("SettingLevel.png").isBusy());
        // The first tap gives design 1, not 2, and the sixth shows that 5 is followed by 1 again.
        for (const int variant : {1, 2, 3, 4, 5, 1}) {
            choose(category);
            EXPECT_TRUE(shows(fmt::format("Dolli_Used_{}_{}.png", category, variant))) << category << variant;
        }
    }

    waitForSound("wow! Doli looks so unique, thank you so much.mp3", 1.1s);
    EXPECT_THAT(sounds(), Contains("Pick some beautiful flowers.mp3").Times(1));
    EXPECT_THAT(sounds(), Contains("PhaseCompleteParticle.mp3").Times(1));
    EXPECT_TRUE(node("SettingLevel.png").isBusy());
    tap("SettingLevel.png");
    waitForScene("LevelScreen", 1s);
}

TEST_F(Doli, PraiseWaitsForTheVoiceAndThenForThreeSeconds) {
    wait(3.1s);
    choose(2);
    choose(2);
    EXPECT_EQ(praiseCount(), 0);
    wait(2.4s);
    choose(2);
    wait(2.7s);
    // The first praise came with the tap before, 2.7 s ago, so this tap adds none. The next one
    // comes 3.1 s after that praise and adds the second.
    choose(2);
    EXPECT_EQ(praiseCount(), 1);
    wait(0.4s);
    choose(2);
    EXPECT_EQ(praiseCount(), 2);
}

TEST_F(Doli, TheFirstThumbnailCutsTheGreetingShort) {
    waitForSound("select a royal doli.mp3", 1.1s);
    choose(1);
    wait(0.35s);
    EXPECT_THAT(events("effect_stop"), ElementsAre("select a royal doli.mp3"));
}

TEST_F(Doli, TheBrideBlinksAgainAndAgain) {
    const auto& bride = node<SkeletonAnimation>("doli &girl doli.json");
    // Waiting for Idle in between proves that each Idle_EB is a new start and not the same one
    // still playing.
    for (const char* name : {"Idle_EB", "Idle", "Idle_EB", "Idle", "Idle_EB"})
        waitUntil([&] { return bride.playingAnimations() == Names{name}; });
}

}  // namespace
}  // namespace wedding
