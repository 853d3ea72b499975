#pragma once

#include <vector>

#include "scenes/hair/placed_pin.h"

namespace wedding {

/// A hidden sprite whose box takes the spray.
struct HairRegion {
    Point position;
    Point scale;
    /// The hair layers that it colours, counted from 1.
    std::vector<int> layers;
};

/// All that differs from one hair style to the next in the decoration.
struct StyleRecord {
    int layerCount;
    Point layerPosition;
    /// This layer and those after it lie at a higher z.
    int firstRaisedLayer;
    /// Where they overlap, the first one wins.
    std::vector<HairRegion> regions;
    /// Whether each region has an image, and so a size, of its own.
    bool ownRegionImages = false;
    std::vector<PlacedPin> pins;
    Rect pinArea;

    /// Whether a pin that is let go there goes into the hair. The area's edges do not count.
    bool takesPinAt(Point point) const {
        return point.x > pinArea.left && point.x < pinArea.right && point.y > pinArea.bottom && point.y < pinArea.top;
    }
};

/// The record of a style from 1 to `kHairStyles`.
const StyleRecord& styleRecord(int style);

}  // namespace wedding
