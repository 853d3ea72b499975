#pragma once

#include <chrono>

namespace playtest {

class Game;

/// How long `work` takes, in milliseconds.
double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Milliseconds.
struct Spread {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

struct FrameCosts {
    Spread update;
    /// Until the graphics driver has finished.
    Spread draw;
    /// The most in one frame.
    int drawCalls = 0;
};

/// Steps and draws that many frames, at least one, and times them.
FrameCosts measureFrames(Game& game, int frames);

}  // namespace playtest
