#include "benchmark/sound_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "benchmark/measures.h"
#include "kit/shared_state.h"
#include "kit/voice.h"
#include "playtest/game.h"

namespace bench {
namespace {

using namespace engine;

/// How long a scene is open before the tap that brings the sound, as a child would tap.
constexpr Seconds kOpenFor = 3s;
/// The frames after a start that still count for it.
constexpr Seconds kWatchFor = 1s;
/// A sound that has not started by then is not going to.
constexpr Seconds kLongestWait = 5s;
/// Long enough for the workers to finish what the launch gives them.
constexpr auto kWorkersSettling = std::chrono::milliseconds(500);
constexpr int kRuns = 3;

struct SoundCase {
    std::string_view name;
    std::string_view scene;
    /// The level whose card it is, for the introduction card.
    int level = 0;
    std::string_view file;
    /// What the tap does, once the scene has been open for a while; none when the scene plays the sound itself.
    std::function<void()> tap;
};

const SoundCase kCases[] = {
    {"phone call story (31 s), card", "IntroductionPopup", 1, "phone call story.mp3", {}},
    {"henna story (14.7 s), card", "IntroductionPopup", 6, "LegAndHandMehandiStory.mp3", {}},
    {"first line of the phone call", "StoryView", 0, "Hi Sumavi, guess who_.mp3", {}},
    {"praise line", "WeddingDressup", 0, "beautiful.mp3",
     [] { wedding::replaceSound(wedding::state().TagVocal, "beautiful.mp3"); }},
    {"looping tool sound", "HandMehandiView", 0, "hair dryer.mp3",
     [] { wedding::replaceSound(wedding::state().TagSFX, "hair dryer.mp3", true); }},
};

struct SoundCosts {
    /// The frame whose end starts the sound.
    double start = 0;
    /// The longest frame from that one on, for a while.
    double longest = 0;
    /// From the end of that frame to the end of the one after which it is heard.
    double heardAfter = 0;
};

/// The game's own mixer, on SDL's driver that plays to no device.
void playThroughMixer(Engine& engine) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine.audio.setOutput(openSoundDevice(engine.files, engine.journal, engine.workers));
    ::unsetenv("SDL_AUDIODRIVER");
}

bool isPlaying(const Engine& engine, std::string_view file) {
    const auto playing = engine.audio.playingEffects();
    return std::ranges::find(playing, file) != playing.end();
}

/// A sound that starts as the scene opens, or at a tap on the open scene, in frames that come at most 60 times a
/// second.
SoundCosts measure(const SoundCase& sound, bool withMixer) {
    playtest::Game game({.assetDir = WEDDING_ASSET_DIR, .surface = {1024, 768}, .waitForPictures = false});
    Engine& engine = game.engine();
    if (withMixer) playThroughMixer(engine);
    game.launch();
    engine.textures.finishLoading();
    engine.draw();
    std::this_thread::sleep_for(kWorkersSettling);

    const auto frame = [&](const auto& work) { return pacedFrame(game, work); };

    if (sound.level > 0) wedding::state().RunningLevel = sound.level;
    frame([&] { game.startScene(sound.scene); });
    if (sound.tap) {
        for (Seconds time{}; time < kOpenFor; time += playtest::Game::kFrame) frame([] {});
    }

    SoundCosts costs;
    std::optional<Seconds> startedAt;
    std::optional<Seconds> heardAt;
    bool tapped = !sound.tap;
    for (Seconds time{}; time < kLongestWait && (!startedAt || time - *startedAt < kWatchFor);
         time += playtest::Game::kFrame) {
        const double milliseconds = frame([&] {
            if (!std::exchange(tapped, true)) sound.tap();
        });
        if (startedAt) {
            costs.longest = std::max(costs.longest, milliseconds);
        } else if (isPlaying(engine, sound.file)) {
            startedAt = time;
            costs.start = costs.longest = milliseconds;
        }
        if (startedAt && !heardAt && !engine.audio.isDecoding()) heardAt = time;
    }
    if (startedAt && heardAt) costs.heardAfter = 1000 * (*heardAt - *startedAt).count();
    return costs;
}

/// The worst of a few runs.
SoundCosts worstOf(const SoundCase& sound, bool withMixer) {
    SoundCosts worst;
    for (int run = 0; run < kRuns; ++run) {
        const SoundCosts costs = measure(sound, withMixer);
        worst = {std::max(worst.start, costs.start), std::max(worst.longest, costs.longest),
                 std::max(worst.heardAfter, costs.heardAfter)};
    }
    return worst;
}

}  // namespace

void printSoundTable() {
    constexpr auto kHeading = "{:<34}{:>10}{:>10}{:>10}{:>10}{:>10}\n";
    constexpr auto kRow = "{:<34}{:>10.1f}{:>10.1f}{:>10.1f}{:>10.1f}{:>10.0f}\n";
    fmt::print(kHeading, "Sound", "silent:", "", "mixer:", "", "");
    fmt::print(kHeading, "", "start ms", "most ms", "start ms", "most ms", "heard ms");
    for (const SoundCase& sound : kCases) {
        const SoundCosts silent = worstOf(sound, false);
        const SoundCosts mixed = worstOf(sound, true);
        fmt::print(kRow, sound.name, silent.start, silent.longest, mixed.start, mixed.longest, mixed.heardAfter);
        std::fflush(stdout);
    }
}

}  // namespace bench
