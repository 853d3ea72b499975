#pragma once

#include "engine/scene/render_texture.h"
#include "scenes/hair/board/stroke_guide.h"

namespace wedding {

/// Follows a finger along the guide's stroke and draws its trail. A stroke counts when a touch that began on the start
/// dot has passed the middle dot without leaving the path zone, and then reaches the end dot.
class StrokeTracker {
public:
    /// Adds the trail's canvas to the scene, and its stamp behind the scene's background.
    StrokeTracker(Node* scene, const StrokeGuide& guide, Point stampPosition);

    /// Awaits a new stroke. If it is not armed, the finger must move within the start dot before it draws.
    void expectStroke(bool armed);

    /// Returns whether the finger lands on the start dot.
    bool begin(Point finger);
    void move(Point finger);
    /// Wipes the trail and, if asked, disarms a stroke that was begun. True if this touch has traced the stroke.
    bool lift(bool disarms);

    Node* canvas() const { return canvas_; }

private:
    void follow(Point finger);
    void leavePath();
    /// Stamps the trail from its last point to the finger, and leaves the stamp at its end.
    void Draw_Line(Point finger);
    bool stampMeets(const Rect& box) const { return stamp_->boundingBox().intersects(box); }

    const StrokeGuide& guide_;
    Sprite* stamp_;
    RenderTexture* canvas_;
    Point lastTrailPoint_{0, 0};

    bool startTouched_ = false;
    bool armed_ = false;
    bool middlePassed_ = false;
    bool counted_ = false;
    /// The child is put right only once, and not at all after a good stroke.
    bool knowsTheWay_ = false;
};

}  // namespace wedding
