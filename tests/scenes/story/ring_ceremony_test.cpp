/*
 * Watches the ring ceremony, which runs without any taps, and checks its steps against the clock.
 * timeOf() waits for an event and gives the seconds since the fixture was built, so the expected
 * times are points on one timeline and not gaps between steps.
 */
#include <gmock/gmock.h>

#include "engine/skeleton/skeleton_animation.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Engagement : public Playthrough {
protected:
    Engagement() { level(3); }

    /// Waits for something, and returns the seconds since the scene began.
    double timeOf(const std::function<bool()>& happens) {
        waitUntil(happens);
        return (time() - start_).count();
    }
    bool petalsFall() { return !nodes("RingCeremonyRoseParticle.plist").empty(); }

private:
    // Set before the constructor's body calls level(3), so time that passes in that call is
    // counted too.
    Seconds start_ = time();
};

TEST_F(Engagement, RunsByItselfUntilBothWearTheirRings) {
    EXPECT_NEAR(timeOf([&] { return petalsFall(); }), 3.7, 0.1);
    EXPECT_FALSE(shows("princessGirl.json"));
    EXPECT_NEAR(timeOf([&] { return shows("princessGirl.json"); }), 7.7, 0.1);
    EXPECT_FALSE(shows("princess.json"));
    EXPECT_TRUE(shows("Complete_PopupBg.png"));

    // The first petals must be gone before the next check, which would otherwise be met by them at
    // once and not by the second fall.
    waitUntil([&] { return !petalsFall(); });
    EXPECT_NEAR(timeOf([&] { return petalsFall(); }), 11.4, 0.1);
    EXPECT_NEAR(timeOf([&] { return node("SettingLevel.png").isBusy(); }), 14.4, 0.1);
    EXPECT_THAT(sounds(), IsSupersetOf({"now exchange the ring.mp3", "PhaseCompleteParticle.mp3"}));
    const auto& couple = node<SkeletonAnimation>("princessGirl.json");
    EXPECT_THAT(couple.playingAnimations(), ElementsAre("After_Idle"));
    EXPECT_THAT(couple.shownSlots(), IsSupersetOf({"bride_ring", "groom_ring"}));

    tap("SettingLevel.png");
    waitForScene("LevelScreen");
    EXPECT_EQ(state().RunningLevel, 3);
}

TEST_F(Engagement, CanBeLeftWhileTheNarratorSpeaks) {
    waitForSound("now exchange the ring.mp3");
    tap("SettingLevel.png");
    EXPECT_THAT(events("effect_stop"), Contains("now exchange the ring.mp3"));
    waitForScene("LevelScreen");
}

}  // namespace
}  // namespace wedding
