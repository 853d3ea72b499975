#pragma once

#include <array>

#include "scenes/hair/board/board_record.h"

namespace wedding {

/// What lays out a stroke: the arrow that the child sees, and the unseen dots and path zone that judge the finger.
class StrokeGuide {
public:
    /// Adds its sprites to the layer, parked.
    explicit StrokeGuide(Node* layer);

    /// Lays the stroke out, moved by the board's offset.
    void place(const Stroke& stroke, Point offset);
    void parkArrows();
    void parkAll();

    Rect startDot() const { return start_->boundingBox(); }
    Rect middleDot() const { return middle_->boundingBox(); }
    Rect endDot() const { return end_->boundingBox(); }
    Rect pathZone() const { return zone_->boundingBox(); }

private:
    std::array<Sprite*, 4> arrows_{};
    Sprite* start_;
    Sprite* middle_;
    Sprite* end_;
    Sprite* zone_;
};

}  // namespace wedding
