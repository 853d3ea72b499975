#pragma once

#include "kit/scene_frame.h"

namespace wedding {

/// The frame of the hair scenes and their popup, which ignore touches while one of their nodes, the guard, runs an
/// action, and which leave for the level screen after a delay.
class GuardedFrame : public SceneFrame {
public:
    using SceneFrame::SceneFrame;

    /// Ends everything that the scene does and goes to the level screen.
    void LevelScreenReplace();

protected:
    void setGuard(Node* guard) { guard_ = guard; }
    bool isGuarded() const { return guard_->isBusy(); }
    /// Replaces whatever the guard runs by a wait.
    void guardFor(Seconds time);
    /// Guards for longer than any way out takes.
    void guardForGood() { guardFor(100s); }

    /// Answers the tap on a button that leads away: sound, guard and a slow pulse to that scale.
    void pressToLeave(Node* button, float scale);
    /// Guards, and calls `LevelScreenReplace` when a button's pulse has had its time.
    void leaveSoon();

    static constexpr Seconds kPressTime = 0.6s;

private:
    Node* guard_ = nullptr;
};

}  // namespace wedding
