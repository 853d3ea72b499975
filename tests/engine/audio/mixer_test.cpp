/*
 * Plays real sound files and records the mixed output, so that the checks concern what can be
 * heard and not only what the audio reports. Effects are decoded on the engine's workers, and
 * tests about that moment first block every worker, then let them go and wait for the result. The
 * last two tests do without the recorder and open a sound device themselves under a chosen SDL
 * driver.
 */
#include <cmath>
#include <cstdlib>
#include <latch>
#include <memory>

#include "support/sound_recorder.h"
#include "support/stage.h"

namespace engine {
namespace {

constexpr const char* kDryer = "hair dryer.mp3";
constexpr const char* kClick = "otherbutton.mp3";
// Has to stay too long for the effects' cache, because one test plays it as an effect for that
// reason.
constexpr const char* kTune = "main screen.mp3";

/// Keeps every worker busy until it is let go, so that nothing is decoded meanwhile.
class BusyWorkers {
public:
    explicit BusyWorkers(WorkerPool& workers) {
        // A blocked worker cannot take a second job, so one job for each worker holds them all.
        // Each job shares ownership of the latch, which may be needed after this object is gone.
        for (int i = 0; i < workers.size(); ++i) workers.submit([free = free_] { free->wait(); });
    }
    // Frees the workers even if a test leaves early; otherwise they would wait for ever.
    ~BusyWorkers() { letGo(); }
    BusyWorkers(const BusyWorkers&) = delete;
    BusyWorkers& operator=(const BusyWorkers&) = delete;

    void letGo() {
        // The latch starts at 1 and must not be counted below zero, so only the first call counts
        // down.
        if (!std::exchange(freed_, true)) free_->count_down();
    }

private:
    std::shared_ptr<std::latch> free_ = std::make_shared<std::latch>(1);
    bool freed_ = false;
};

/// Returns once the jobs given to the workers before have ended: only then can all of them meet.
void waitForWorkers(WorkerPool& workers) {
    // The caller is counted too. It passes only when every worker has arrived, so this would hang
    // while BusyWorkers still holds them.
    const auto met = std::make_shared<std::latch>(workers.size() + 1);
    for (int i = 0; i < workers.size(); ++i) workers.submit([met] { met->arrive_and_wait(); });
    met->arrive_and_wait();
}

class MixerTest : public Stage {
protected:
    MixerTest() {
        for (const char* file : {kDryer, kClick, kTune}) borrowAsset(file);
    }

    /// Whether what is heard repeats itself exactly after the length of that file.
    bool repeatsAfterLengthOf(const char* file) {
        const Seconds length = audio().lengthOf(file);
        // Two samples for each moment, one per channel. Rounding before doubling keeps the period
        // even, so the channels are not swapped in the comparison.
        const auto period = 2 * std::lround(length.count() * SoundRecorder::kSampleRate);
        // Silence would repeat itself as well and prove nothing.
        if (!recorder_.hearsSound()) return false;
        const auto samples = recorder_.record(2 * length);
        return std::equal(samples.begin() + period, samples.end(), samples.begin());
    }

    SoundRecorder recorder_;
};

TEST_F(MixerTest, EachVolumeSilencesItsOwnSoundsPresentAndFuture) {
    audio().playMusic(kTune, true);
    audio().setEffectsVolume(0);
    EXPECT_TRUE(recorder_.hearsSound());
    audio().setMusicVolume(0);
    // Started after its volume went to 0, and so is the music below: a volume must reach later
    // sounds too.
    audio().playEffect(kDryer, true);
    EXPECT_FALSE(recorder_.hearsSound());
    audio().playMusic(kTune, true);
    EXPECT_FALSE(recorder_.hearsSound());
    // The looping dryer has played on unheard, so raising the volume is enough to hear it.
    audio().setEffectsVolume(1);
    EXPECT_TRUE(recorder_.hearsSound());
    EXPECT_THAT(noted("volume"), testing::ElementsAre("effects", "music", "effects"));
}

TEST_F(MixerTest, AnEffectPausedOrStoppedInItsFirstFrameIsNeverHeard) {
    const SoundId stopped = audio().playEffect(kDryer);
    const SoundId paused = audio().playEffect(kDryer);
    audio().stopEffect(stopped);
    audio().pauseEffect(paused);
    // No frame passed between the start and the stop or pause, and not even one sample may slip
    // out.
    EXPECT_THAT(recorder_.record(0.5s), testing::Each(0));
    audio().resumeEffect(paused);
    EXPECT_TRUE(recorder_.hearsSound());
}

TEST_F(MixerTest, AnEffectWaitsForItsDecodingWithoutHoldingUpTheFrameAndIsThenHeard) {
    BusyWorkers busy(engine_.workers);
    const SoundId id = audio().playEffect(kDryer);
    // Longer than the effect itself: while its decoding is held up, its time must not run out.
    pass(audio().lengthOf(kDryer) + 1s);
    EXPECT_TRUE(audio().isEffectPlaying(id));
    EXPECT_TRUE(audio().isDecoding());
    busy.letGo();
    EXPECT_TRUE(recorder_.hearsSound());
    EXPECT_FALSE(audio().isDecoding());
}

TEST_F(MixerTest, AnEffectStoppedOrPausedWhileItIsDecodedIsNotHeard) {
    BusyWorkers busy(engine_.workers);
    const SoundId stopped = audio().playEffect(kDryer);
    const SoundId paused = audio().playEffect(kClick, true);
    // Takes the effects past their first frame, so that they are stopped and paused while waiting
    // for their decoding.
    frame();
    audio().stopEffect(stopped);
    audio().pauseEffect(paused);
    busy.letGo();
    // Without this wait the silence below could merely mean that decoding had not finished.
    waitForWorkers(engine_.workers);
    frame();
    EXPECT_FALSE(recorder_.hearsSound());
    audio().resumeEffect(paused);
    EXPECT_TRUE(recorder_.hearsSound());
}

TEST_F(MixerTest, PausingAndStoppingSilenceWhatIsPlaying) {
    audio().playEffect(kDryer, true);
    audio().playMusic(kTune, true);
    EXPECT_TRUE(recorder_.hearsSound());
    audio().pauseAllEffects();
    audio().pauseMusic();
    EXPECT_FALSE(recorder_.hearsSound());
    audio().resumeAllEffects();
    EXPECT_TRUE(recorder_.hearsSound());
    audio().stopAllEffects();
    // The music is still paused from before, so the silence shows that the effect is gone.
    EXPECT_FALSE(recorder_.hearsSound());
    audio().playMusic(kTune, true);
    EXPECT_TRUE(recorder_.hearsSound());
    audio().stopMusic();
    EXPECT_FALSE(recorder_.hearsSound());
}

TEST_F(MixerTest, LoopsAreGapless) {
    audio().playEffect(kDryer, true);
    EXPECT_TRUE(repeatsAfterLengthOf(kDryer));
    audio().stopAllEffects();
    // The same file as music, since effects and music must both loop without a gap.
    audio().playMusic(kDryer, true);
    EXPECT_TRUE(repeatsAfterLengthOf(kDryer));
}

TEST_F(MixerTest, AFloodOfTapsLeavesALoopPlayingAndThenEnds) {
    audio().playEffect(kDryer, true);
    for (int tap = 0; tap < 100; ++tap) audio().playEffect(kClick);
    recorder_.record(audio().lengthOf(kClick) + 0.2s);
    frame();
    // The clicks have run out, and their number must not have pushed out the loop that began
    // before them.
    EXPECT_THAT(audio().playingEffects(), testing::ElementsAre(kDryer));
}

TEST_F(MixerTest, AnEffectTooLongForTheCacheStillPlays) {
    audio().playEffect(kTune);
    frame();
    audio().playEffect(kClick);
    recorder_.record(2s);
    EXPECT_TRUE(recorder_.hearsSound());
}

TEST_F(MixerTest, DamagedFilesNeitherCrashNorHang) {
    const std::string whole = *files().read(kClick);
    for (int round = 0; round < 60; ++round) {
        // Cuts the file to between one byte and its full length. It is never empty, because the
        // next line picks a position in it.
        std::string bytes = whole.substr(0, 1 + rng().below(static_cast<int>(whole.size())));
        // Flips one random bit for each round so far: none in round 0, 59 in the last, some
        // perhaps twice.
        for (int i = 0; i < round; ++i) bytes[rng().below(static_cast<int>(bytes.size()))] ^= 1 << rng().below(8);
        const std::string name = std::to_string(round) + ".mp3";
        addAsset(name, bytes);
        audio().playEffect(name, true);
        audio().playMusic(name, true);
        recorder_.record(0.3s);
    }
    audio().stopAllEffects();
    audio().stopMusic();
    EXPECT_FALSE(recorder_.hearsSound());
}

using NoSoundDeviceTest = Stage;

TEST_F(NoSoundDeviceTest, SoundsStillLastTheirLength) {
    borrowAsset(kDryer);
    ::setenv("SDL_AUDIODRIVER", "none", 1);
    // The driver is named only while the device is opened, so that other tests do not inherit it.
    // With this name no device can be had, and time alone must end the effect.
    audio().setOutput(openSoundDevice(files(), journal(), engine_.workers));
    ::unsetenv("SDL_AUDIODRIVER");

    const SoundId id = audio().playEffect(kDryer);
    pass(audio().lengthOf(kDryer) - 0.1s);
    EXPECT_TRUE(audio().isEffectPlaying(id));
    pass(0.2s);
    EXPECT_FALSE(audio().isEffectPlaying(id));
}

TEST_F(NoSoundDeviceTest, ClosingTheMixerWaitsForNoDecodingThatHasNotBegun) {
    borrowAsset(kDryer);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL's dummy driver takes sound without any hardware, so a real mixer is opened here.
    audio().setOutput(openSoundDevice(files(), journal(), engine_.workers));
    ::unsetenv("SDL_AUDIODRIVER");

    // The workers are blocked before the effect starts, which leaves its decoding queued and not
    // begun.
    BusyWorkers busy(engine_.workers);
    const SoundId id = audio().playEffect(kDryer);
    frame();
    audio().setOutput(makeSilentOutput());  // hangs if it waits for the busy workers
    busy.letGo();
    // The queued decoding may now run although its mixer is gone, and the effect must outlast the
    // change of output.
    frame();
    EXPECT_TRUE(audio().isEffectPlaying(id));
}

}  // namespace
}  // namespace engine
