/*
 * Plays made-up files of known length and follows effects and music by their ids, the lists of
 * what is playing and the journal. Nothing is listened to here: a sound is over once the simulated
 * time that it has played reaches its length. Pausing stops that count, and looping keeps a sound
 * alive until it is stopped.
 */
#include "engine/audio/audio.h"

#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An MP3 file of empty frames, each 24 ms long.
std::string silence(int frames) {
    std::string bytes;
    // Four bytes of header and 92 zeros make 96 bytes a frame; the tests that cut files short
    // count on this size.
    for (int i = 0; i < frames; ++i) bytes += "\xff\xfb\x14\xc4" + std::string(92, '\0');
    return bytes;
}

class AudioTest : public Stage {
protected:
    AudioTest() {
        addAsset("ding.mp3", silence(25));  // 0.6 s
        addAsset("hum.mp3", silence(25));
        addAsset("tune.mp3", silence(50));
    }
};

TEST_F(AudioTest, EffectsOverlapAndLastTheirLengthUnlessTheyLoop) {
    const SoundId first = audio().playEffect("ding.mp3");
    audio().playEffect("hum.mp3", true);
    pass(0.3s);
    const SoundId second = audio().playEffect("ding.mp3");
    // At 0.58 s the first effect has about one frame left, while the second, begun at 0.3 s, lasts
    // until 0.9 s.
    pass(0.28s);
    EXPECT_THAT(audio().playingEffects(), ElementsAre("ding.mp3", "hum.mp3", "ding.mp3"));
    frame();
    EXPECT_FALSE(audio().isEffectPlaying(first));
    EXPECT_TRUE(audio().isEffectPlaying(second));
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("hum.mp3"));
    pass(5s);
    EXPECT_THAT(audio().playingEffects(), ElementsAre("hum.mp3"));
}

TEST_F(AudioTest, AnOldIdNeverStopsANewSound) {
    const SoundId finished = audio().playEffect("ding.mp3");
    pass(1s);
    audio().playMusic("tune.mp3", true);
    const SoundId present = audio().playEffect("ding.mp3");
    // Goes through 0 and every id below the present one, the finished effect's among them.
    for (SoundId id = 0; id < present; ++id) audio().stopEffect(id);
    EXPECT_NE(finished, 0u);
    EXPECT_TRUE(audio().isEffectPlaying(present));
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_THAT(noted("effect_stop"), IsEmpty());
}

TEST_F(AudioTest, APausedEffectKeepsItsPlace) {
    const SoundId id = audio().playEffect("ding.mp3");
    pass(0.4s);
    audio().pauseAllEffects();
    pass(3s);
    // A paused effect does not count as playing, though it keeps its id and can be resumed.
    EXPECT_FALSE(audio().isEffectPlaying(id));
    audio().resumeAllEffects();
    // 0.4 s were played before the pause, so this makes 0.5 of 0.6 s and the next step ends it.
    pass(0.1s);
    EXPECT_TRUE(audio().isEffectPlaying(id));
    pass(0.1s);
    EXPECT_FALSE(audio().isEffectPlaying(id));
}

TEST_F(AudioTest, StoppingAllEffectsLeavesTheMusicAndNewMusicReplacesIt) {
    audio().playMusic("hum.mp3", true);
    audio().playEffect("ding.mp3");
    // A paused effect has to be stopped too, and its stop is noted like that of a playing one.
    audio().pauseEffect(audio().playEffect("tune.mp3"));
    audio().stopAllEffects();
    pass(2s);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_THAT(noted("effect_stop"), ElementsAre("ding.mp3", "tune.mp3"));

    audio().playMusic("tune.mp3", false);
    pass(1.2s);
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_THAT(noted("music"), ElementsAre("hum.mp3", "tune.mp3"));
    // The second tune ran out after its 1.2 s, and an end of its own is not noted as a stop.
    EXPECT_THAT(noted("music_stop"), ElementsAre("hum.mp3"));
}

TEST_F(AudioTest, BadFilesAreSilentAndLoggedOnceButAnEmptyNameIsNoError) {
    addAsset("text.mp3", "not a sound");
    addAsset("stub.mp3", silence(1).substr(0, 50));
    testing::internal::CaptureStderr();
    for (const char* file : {"", "gone.mp3", "text.mp3", "stub.mp3", "gone.mp3"}) {
        EXPECT_NE(audio().playEffect(file), 0u);
    }
    // One line for each bad file: the second request for "gone.mp3" is noted in the journal again
    // but not logged again.
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 3);
    EXPECT_THAT(noted("missing"), ElementsAre("gone.mp3", "text.mp3", "stub.mp3", "gone.mp3"));
    EXPECT_THAT(noted("effect"), IsEmpty());
    EXPECT_THAT(audio().playingEffects(), IsEmpty());
}

TEST_F(AudioTest, LengthLeavesOutTagsAndACutOffFrame) {
    // The explicit length keeps the zero bytes in the tag's header. Its last two bytes carry seven
    // bits each, so they announce 1 * 128 + 2 = 130 bytes, the x's that follow.
    addAsset("tagged.mp3", std::string("ID3\4\0\0\0\0\1\2", 10) + std::string(130, 'x') + silence(10) + "TAG");
    addAsset("cut.mp3", silence(10).substr(0, 900));
    EXPECT_DOUBLE_EQ(audio().lengthOf("tagged.mp3").count(), 0.240);
    // 900 bytes hold nine whole frames of 96 and part of a tenth: 9 * 24 ms = 0.216 s.
    EXPECT_DOUBLE_EQ(audio().lengthOf("cut.mp3").count(), 0.216);
}

}  // namespace
}  // namespace engine
