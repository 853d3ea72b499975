#include <cstdlib>

#include "benchmark/cases.h"

namespace bench {
namespace {

using namespace engine;

/// What the main thread spends on starting the longest voice line, which no mixer has decoded before, with the game's
/// mixer on SDL's driver that plays to no device.
void startLongestLine(benchmark::State& state) {
    Rig rig;
    Audio& audio = rig.engine.audio;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (auto _ : state) {
        state.PauseTiming();
        audio.setOutput(openSoundDevice(rig.engine.files, rig.engine.journal, rig.engine.workers));
        state.ResumeTiming();
        audio.playEffect("phone call story.mp3");
        audio.step(0s);
        state.PauseTiming();
        audio.stopAllEffects();
        state.ResumeTiming();
    }
    audio.setOutput(makeSilentOutput());
    ::unsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(startLongestLine)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(20);

}  // namespace
}  // namespace bench
