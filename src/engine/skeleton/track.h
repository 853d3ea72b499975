#pragma once

#include <vector>

#include "engine/skeleton/pose.h"

namespace engine {

/// Plays animations one after the other. It is empty again when the last has ended.
class Track {
public:
    /// Plays when the one before it ends, which a looping one does after its present pass; on an empty track, at once.
    void queue(const Animation& animation, bool loops) { entries_.push_back({&animation, loops}); }
    void clear();

    /// What plays now; null on an empty track.
    const Animation* current() const { return entries_.empty() ? nullptr : entries_.front().animation; }
    /// Whether anything waits behind the current animation.
    bool hasQueued() const { return entries_.size() > 1; }

    /// Moves on in time, and brings the pose to that moment.
    void advance(Seconds elapsed, Pose& pose);

private:
    struct Entry {
        const Animation* animation;
        bool loops;
    };

    std::vector<Entry> entries_;
    /// Within the present pass of the first entry.
    Seconds time_{0};
};

}  // namespace engine
