#pragma once

#include <chrono>
#include <cstddef>
#include <thread>

#include "engine/engine.h"
#include "playtest/frame_costs.h"
#include "playtest/game.h"

namespace bench {

using playtest::millisecondsOf;

/// How often this thread has called `operator new`.
std::size_t allocationCount();

/// The memory that the process holds now.
double residentMiB();

/// One frame as the game paces them, at most 60 a second: `work`, a step, the drawing and the driver's finish, timed in
/// milliseconds; then it waits for the rest of the frame's time.
double pacedFrame(playtest::Game& game, const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    const double milliseconds = millisecondsOf([&] {
        work();
        game.step();
        game.engine().draw();
        game.engine().renderer.finish();
    });
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::nanoseconds>(playtest::Game::kFrame));
    return milliseconds;
}

}  // namespace bench
