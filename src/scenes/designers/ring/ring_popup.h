#pragma once

#include "kit/popup/zoom_popup.h"
#include "scenes/designers/ring/side_panels.h"

namespace wedding {

/// The frame of the diamond close-up and its brush popup: each has a paged list between two arrows, and a Done button.
class RingPopup : public ZoomPopup {
public:
    void init();

    /// These switch its touch listener.
    void Touch_Enable() { EnableTouch(); }
    void Touch_Disable() { DisableTouch(); }

protected:
    using ZoomPopup::ZoomPopup;

    /// The list that the arrows page.
    virtual PagedItems& shownList() = 0;
    /// Hands the child's work to the layer below, and closes.
    virtual void ViewEnd() = 0;

    /// True if the latest touch is on the Done button. Taps are then held for that long, and `ViewEnd` follows.
    bool tapDone(Seconds hold);
    /// Turns the page if the latest touch is on an arrow that is lit.
    void tapArrows();

    Sprite* doneButton_ = nullptr;
    PageArrows arrows_;

private:
    void PrevAction() { turnPage(-1); }
    void NextAction() { turnPage(1); }
    void turnPage(int pages);
};

}  // namespace wedding
