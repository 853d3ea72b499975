#pragma once

#include "kit/gates.h"
#include "kit/scene_frame.h"

namespace wedding {

/// A layer that grows over its parent from a point and shrinks back to it. Its `build` ends by setting its scale to 0.
class ZoomPopup : public SceneFrame {
public:
    /// From the start of the opening to the start of the closing. Its parent ignores touches meanwhile.
    bool isOpen() const { return tag() == openTag_; }

    /// Has taps ignored for a while; unlike `HoldTouchOff` it lets moves and ends through. The latest call decides.
    void HoldTouchOFF(Seconds time) { hold_.hold(time); }
    void setIstouch() { hold_.release(); }

protected:
    static constexpr int kClosedTag = 1;
    static constexpr Seconds kZoomOutTime = 0.3s;

    /// It has no keys and leaves the engine's input switch alone.
    ZoomPopup(std::string_view reportPrefix, TouchStyle touches, int openTag = 333, float squeeze = 1);

    /// Grows from nothing at `home`, which is an offset from where it ends.
    void zoomIn(Point home);
    void zoomOut();
    bool isTouchHeld() const { return hold_.isHeld(); }

private:
    int openTag_;
    Point home_{0, 0};
    TimedFlag hold_{this};
};

}  // namespace wedding
