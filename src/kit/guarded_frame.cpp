/*
 * Shuts out touches by keeping a long wait running on the guard, then leaves once a button's pulse
 * has had its time; the guard must be set before any of these calls.
 */
#include "kit/guarded_frame.h"

#include "kit/motions.h"

namespace wedding {

void GuardedFrame::guardFor(Seconds time) {
    guard_->stopAllActions();
    guard_->run(wait(time));
}

void GuardedFrame::pressToLeave(Node* button, float scale) {
    TapSound();
    guardForGood();
    button->run(pulse(scale, kPressTime / 2, kPressTime / 2));
}

void GuardedFrame::leaveSoon() {
    guardForGood();
    scheduleOnce("LevelScreenReplace", kPressTime, [this] { LevelScreenReplace(); });
}

void GuardedFrame::LevelScreenReplace() {
    guardForGood();
    stopAllActions();
    disableListeners();
    unscheduleAll();
    audio().stopAllEffects();
    goToLevelScreen();
}

}  // namespace wedding
