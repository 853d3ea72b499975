#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

Seconds FramePacer::awaitFrame(Seconds interval) {
    // Counting from when the last frame was due makes up for oversleeping; frames lost altogether stay lost.
    due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    return std::min<Seconds>(now - std::exchange(lastFrame_, now), kLongestFrame);
}

}  // namespace engine
