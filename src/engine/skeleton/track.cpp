/*
 * Plays queued animations in order, carrying time left over from one into the next.
 */
#include "engine/skeleton/track.h"

#include <cmath>

namespace engine {

void Track::clear() {
    entries_.clear();
    time_ = 0s;
}

void Track::advance(Seconds elapsed, Pose& pose) {
    time_ += elapsed;
    while (current() && time_ > current()->duration - kTimeTolerance) {
        const Seconds duration = current()->duration;
        // Applies the exact end, even when a long step jumps past it.
        pose.apply(*current(), duration);
        time_ = std::max<Seconds>(time_ - duration, 0s);
        if (entries_.front().loops && !hasQueued()) {
            // With a 1 s loop and 2.5 s played, 1.5 s remain and wrap to 0.5 s.
            time_ = duration > 0s ? Seconds{std::fmod(time_.count(), duration.count())} : 0s;
            break;
        }
        entries_.erase(entries_.begin());
    }
    if (current()) {
        pose.apply(*current(), time_);
    } else {
        time_ = 0s;
    }
}

}  // namespace engine
