/*
 * Grows a popup from a point to full size and shrinks it back to the same point, which zoomIn
 * stores for zoomOut.
 */
#include "kit/popup/zoom_popup.h"

namespace wedding {

ZoomPopup::ZoomPopup(std::string_view reportPrefix, TouchStyle touches, int openTag, float squeeze)
    : SceneFrame({.reportPrefix = reportPrefix,
                  .squeeze = squeeze,
                  .keyDelay = std::nullopt,
                  .touches = touches,
                  .enablesInput = false}),
      openTag_(openTag) {}

void ZoomPopup::zoomIn(Point home) {
    // What is left of a closing would fight the opening.
    stopAllActions();
    home_ = home;
    setPosition(home);
    setScale(0);
    setTag(openTag_);
    run(spawn(scaleTo(1, 0.2s), moveTo({0, 0}, 0.2s)));
}

void ZoomPopup::zoomOut() {
    // The tag changes as the shrinking starts, so the popup counts as closed while it can still be
    // seen.
    setTag(kClosedTag);
    run(spawn(scaleTo(0, kZoomOutTime), moveTo(home_, kZoomOutTime)));
}

}  // namespace wedding
