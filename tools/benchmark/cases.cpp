/*
 * Sets up a headless engine and times its frames for the benchmarks. A Rig holds the engine,
 * timeFrame runs one frame to its end, and measureFrames repeats that and turns the best times
 * into counters.
 */
#include "benchmark/cases.h"

#include <algorithm>
#include <stdexcept>

#include "benchmark/measures.h"
#include "benchmark/yardstick.h"

namespace bench {

using namespace engine;

// Members start in the order of their declaration, so the folder exists before the engine takes
// its path, and outlives the engine.
Rig::Rig()
    : window({.size = kSurface, .mode = WindowOptions::Mode::Headless}),
      engine(
          window,
          {.assetDir = WEDDING_ASSET_DIR, .dataDir = data.path(), .seed = 1, .live = false, .waitForPictures = true}) {
    engine.director.replaceScene(makeNode<Scene>());
}

void Rig::addFile(std::string_view name, std::string_view bytes) const {
    if (!engine.files.write(name, bytes)) throw std::runtime_error("the temporary folder cannot be written");
}

// Each time is kept on its own, so the result may mix frames: {2, 5, 9} and {3, 4, 8} give {2, 4,
// 8}.
void FrameTimes::keepBest(const FrameTimes& other) {
    *this = {std::min(update, other.update), std::min(submit, other.submit), std::min(whole, other.whole)};
}

// The times add up: parts of 2, 3 and 4 ms give {2, 5, 9}.
FrameTimes timeFrame(Engine& engine) {
    const double update = millisecondsOf([&] { engine.step(kFrameTime); });
    const double submit = update + millisecondsOf([&] { engine.draw(); });
    return {update, submit, submit + millisecondsOf([&] { engine.renderer.finish(); })};
}

void measureFrames(benchmark::State& state, Engine& engine) {
    // The results of these frames are dropped, so that work done once at the start does not count.
    for (int warmUp = 0; warmUp < 3; ++warmUp) timeFrame(engine);
    FrameTimes best;
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const std::size_t before = allocationCount();
        best.keepBest(timeFrame(engine));
        allocations += allocationCount() - before;
    }
    state.counters["best_ms"] = best.whole;
    state.counters["yardsticks"] = best.whole / yardstickMilliseconds();
    state.counters["submit_ms"] = best.submit;
    state.counters["draw_calls"] = engine.renderer.drawCalls();
    // The flag divides the sum by the iterations: 30 allocations in 10 frames report 3.
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

void measureUpdates(benchmark::State& state, Engine& engine) {
    for ([[maybe_unused]] auto frame : state) engine.step(kFrameTime);
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace bench
