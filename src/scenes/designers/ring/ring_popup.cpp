/*
 * Gives the ring's two popups their shared handling of taps: a hit on Done schedules `ViewEnd`,
 * and a hit on an arrow turns the list that `shownList` names.
 */
#include "scenes/designers/ring/ring_popup.h"

#include "bridge/demo_class.h"

namespace wedding {

void RingPopup::init() {
    demoClass::ZovraPromotion_HideMoreButton();
    ZoomPopup::init();
    scheduleStartVocal(this);
}

// `ViewEnd` comes after half a second whatever `hold` is.
bool RingPopup::tapDone(Seconds hold) {
    if (!checkSpriteInterection(doneButton_, touchPoint())) return false;
    HoldTouchOFF(hold);
    scheduleOnce("ViewEnd", 0.5s, [this] { ViewEnd(); });
    return true;
}

void RingPopup::tapArrows() {
    if (checkSpriteInterection(arrows_.previous, touchPoint())) PrevAction();
    if (checkSpriteInterection(arrows_.next, touchPoint())) NextAction();
}

void RingPopup::turnPage(int pages) {
    HoldTouchOFF(0.5s);
    shownList().turn(pages);
    // The list must turn first, as the arrows follow its new page.
    arrows_.follow(shownList());
}

}  // namespace wedding
