#pragma once

#include <benchmark/benchmark.h>

#include <limits>

#include "engine/engine.h"
#include "engine/storage/temporary_folder.h"

namespace bench {

inline constexpr engine::PixelSize kSurface{1024, 768};
/// That of the game's own window.
inline constexpr engine::PixelSize kWindowSurface{1280, 768};
inline constexpr engine::Seconds kFrameTime{1.0 / 60};

/// A fresh engine with an empty scene running. It has the game's assets.
struct Rig {
    Rig();

    engine::Scene& scene() { return *engine.director.runningScene(); }
    /// Puts a file where the engine finds it by name.
    void addFile(std::string_view name, std::string_view bytes) const;

    engine::TemporaryFolder data;
    engine::Window window;
    engine::Engine engine;
};

/// Milliseconds from the start of a frame.
struct FrameTimes {
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    double update = kNever;
    /// Until the graphics driver has been given everything.
    double submit = kNever;
    /// Until it has finished.
    double whole = kNever;

    void keepBest(const FrameTimes& other);
};

/// Steps and draws one frame.
FrameTimes timeFrame(engine::Engine& engine);

/// Steps and draws whole frames, and reports what they are made of.
void measureFrames(benchmark::State& state, engine::Engine& engine);

/// Only steps.
void measureUpdates(benchmark::State& state, engine::Engine& engine);

/// Reports by the wall clock, since a software driver draws on threads of its own.
void inMilliseconds(benchmark::internal::Benchmark* benchmark);

}  // namespace bench
