#pragma once

#include <chrono>

namespace engine {

/// Every time in the game is written with its unit, as in `0.2s`, so that it cannot pass for a scale or an angle.
using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// Sums of frame times miss round numbers by a hair; times closer than this count as equal.
inline constexpr Seconds kTimeTolerance{1e-5};

}  // namespace engine
