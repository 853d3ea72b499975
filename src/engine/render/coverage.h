#pragma once

#include <vector>

#include "engine/geometry.h"

namespace engine {

class Image;

/// A few boxes that do not overlap and hold all that shows of an image, also when it is filtered. They count from its
/// lower-left corner. A frame or a figure fills little of its bounding box, and empty pixels cost as much as full ones.
std::vector<Rect> coverageOf(const Image& image);

/// A few large boxes that do not overlap, in which the image is opaque, also when it is filtered. They count from its
/// lower-left corner. What is drawn over by them at full opacity need not be drawn at all.
std::vector<Rect> opaqueBoxesOf(const Image& image);

}  // namespace engine
