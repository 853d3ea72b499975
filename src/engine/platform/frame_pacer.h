#pragma once

#include "engine/seconds.h"

namespace engine {

/// Keeps a loop at a steady rate by sleeping, whether or not the display makes it wait.
class FramePacer {
public:
    /// After a stall the game moves on by no more than this, so that nothing jumps.
    static constexpr Seconds kLongestFrame = 0.1s;

    /// Sleeps until the next frame is due, and returns the time that has passed since the last one.
    Seconds awaitFrame(Seconds interval);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due_ = Clock::now();
    Clock::time_point lastFrame_ = due_;
};

}  // namespace engine
