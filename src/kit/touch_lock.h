#pragma once

#include <algorithm>
#include <string_view>

#include "kit/prelude.h"
#include "kit/sprites.h"

namespace wedding {

/// Keeps new touches from a scene's tools, for a time or while one finger is at work. The listener stays on, so the
/// navigation buttons still answer.
class TouchLock {
public:
    /// It keeps time with timers of the scene.
    explicit TouchLock(Node* scene) : scene_(scene) {}

    /// Locks for a while. The latest call decides when the lock ends, even if its time is the shorter.
    void HoldTouchOff(Seconds time) {
        scene_->unschedule(kToolTimer);
        hold(kTimer, time);
    }
    /// Locks for a step of a tool. The latest such call decides when the tool's lock ends, but a longer lock of
    /// `HoldTouchOff` stays as it is.
    void holdForTool(Seconds time) { hold(kToolTimer, time); }
    /// Unlocks.
    void setIsTouch() {
        for (const std::string_view timer : kTimers) scene_->unschedule(timer);
        fingerHolds_ = false;
    }

    /// Whether the point hits the node at full opacity, where a touch may reach it. If so, the finger takes the lock.
    bool checkSpriteInTouch(const Node* node, Point point) {
        const bool hit = node->opacity() == 255 && answersTouch(*node) && node->contains(point);
        fingerHolds_ |= hit;
        return hit;
    }

    bool isBusy() const { return fingerHolds_ || isTimed(); }
    /// Whether a finger has the lock, so that it is for the end of the touch to release it.
    bool awaitsRelease() const { return fingerHolds_ && !isTimed(); }

private:
    static constexpr std::string_view kTimer = "TouchOFF";
    static constexpr std::string_view kToolTimer = "TouchOFF.tool";
    static constexpr std::string_view kTimers[] = {kTimer, kToolTimer};

    bool isTimed() const {
        return std::ranges::any_of(kTimers, [this](std::string_view timer) { return scene_->isScheduled(timer); });
    }
    /// The lock ends with the last of its timers, and a finger's hold with it.
    void hold(std::string_view timer, Seconds time) {
        scene_->scheduleOnce(timer, time, [this] {
            if (!isTimed()) fingerHolds_ = false;
        });
    }

    Node* scene_;
    bool fingerHolds_ = false;
};

}  // namespace wedding
