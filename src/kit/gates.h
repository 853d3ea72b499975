#pragma once

#include <string_view>
#include <utility>

#include "kit/prelude.h"

// Ways to keep something from happening for a while.
namespace wedding {

/// True if the guard runs no action; it then runs a wait, so that the gate stays shut for that long.
inline bool passGate(Node* guard, Seconds shutFor) {
    if (guard->isBusy()) return false;
    guard->run(wait(shutFor));
    return true;
}

/// A flag that clears itself. The latest `hold` decides when, even if its time is the shorter.
class TimedFlag {
public:
    /// It keeps time with a timer of its owner, under that key.
    explicit TimedFlag(Node* owner, std::string_view key = "TM") : owner_(owner), key_(key) {}

    void hold(Seconds time) {
        held_ = true;
        owner_->scheduleOnce(key_, time, [this] { held_ = false; });
    }
    void release() {
        held_ = false;
        owner_->unschedule(key_);
    }
    bool isHeld() const { return held_; }

private:
    Node* owner_;
    std::string_view key_;
    bool held_ = false;
};

/// True the first time that it is given the flag.
inline bool firstTime(bool& happened) {
    return !std::exchange(happened, true);
}

}  // namespace wedding
