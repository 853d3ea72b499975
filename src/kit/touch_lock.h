#pragma once

#include "kit/prelude.h"

namespace wedding {

/// Keeps new touches from a scene's tools, for a time or while one finger is at work. The listener stays on, so the
/// navigation buttons still answer.
class TouchLock {
public:
    /// It keeps time with a timer of the scene.
    explicit TouchLock(Node* scene) : scene_(scene) {}

    /// Locks for a while. The latest call decides when the lock ends, even if its time is the shorter.
    void HoldTouchOff(Seconds time) {
        busy_ = timed_ = true;
        scene_->scheduleOnce("TouchOFF", time, [this] { setIsTouch(); });
    }
    /// Unlocks.
    void setIsTouch() { busy_ = timed_ = false; }

    /// Whether the point hits the node at full opacity. If so, the finger takes the lock.
    bool checkSpriteInTouch(const Node* node, Point point) {
        const bool hit = node->opacity() == 255 && node->contains(point);
        busy_ |= hit;
        return hit;
    }

    bool isBusy() const { return busy_; }
    /// Whether a finger has the lock, so that it is for the end of the touch to release it.
    bool awaitsRelease() const { return busy_ && !timed_; }

private:
    Node* scene_;
    bool busy_ = false;
    bool timed_ = false;
};

}  // namespace wedding
