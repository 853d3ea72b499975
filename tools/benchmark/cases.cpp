#include "benchmark/cases.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "benchmark/measures.h"
#include "benchmark/yardstick.h"

namespace bench {

using namespace engine;

Rig::Rig()
    : window({.size = kSurface, .mode = WindowOptions::Mode::Headless}),
      engine(window, {.assetDir = WEDDING_ASSET_DIR, .dataDir = data.path(), .seed = 1, .live = false}) {
    engine.director.replaceScene(makeNode<Scene>());
}

void Rig::addFile(std::string_view name, std::string_view bytes) const {
    if (!engine.files.write(name, bytes)) throw std::runtime_error("the temporary folder cannot be written");
}

void measureFrames(benchmark::State& state, Engine& engine) {
    const auto submit = [&] {
        engine.step(kFrameTime);
        engine.draw();
    };
    for (int warmUp = 0; warmUp < 3; ++warmUp) submit();
    engine.renderer.finish();

    double bestSubmit = std::numeric_limits<double>::max();
    double best = bestSubmit;
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const std::size_t before = allocationCount();
        const double submitting = millisecondsOf(submit);
        best = std::min(best, submitting + millisecondsOf([&] { engine.renderer.finish(); }));
        bestSubmit = std::min(bestSubmit, submitting);
        allocations += allocationCount() - before;
    }
    state.counters["best_ms"] = best;
    state.counters["yardsticks"] = best / yardstickMilliseconds();
    state.counters["submit_ms"] = bestSubmit;
    state.counters["draw_calls"] = engine.renderer.drawCalls();
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

void measureUpdates(benchmark::State& state, Engine& engine) {
    for ([[maybe_unused]] auto frame : state) engine.step(kFrameTime);
}

void inMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace bench
