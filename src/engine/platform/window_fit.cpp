/*
 * Shrinks the wanted size to the room left inside the frame, keeping its shape, then centres the
 * framed window and returns where its content starts.
 */
#include "engine/platform/window_fit.h"

#include <algorithm>

namespace engine {

ScreenBox fitWindow(PixelSize largest, ScreenBox usable, WindowFrame frame) {
    // Both sides of `largest` must be at least 1, or the bounds of the clamp cross.
    const int roomX = std::clamp(usable.size.width - frame.left - frame.right, 1, largest.width);
    const int roomY = std::clamp(usable.size.height - frame.top - frame.bottom, 1, largest.height);
    // Whole numbers, so that a side that fills its room is not lost to rounding.
    const bool heightBinds = roomX * largest.height >= roomY * largest.width;
    // For 1600x900 in a room of 1000x900 the width binds, giving 1000x562.
    const PixelSize size = heightBinds ? PixelSize{std::max(1, roomY * largest.width / largest.height), roomY}
                                       : PixelSize{roomX, std::max(1, roomX * largest.height / largest.width)};
    const int outerWidth = size.width + frame.left + frame.right;
    const int outerHeight = size.height + frame.top + frame.bottom;
    return {.x = usable.x + (usable.size.width - outerWidth) / 2 + frame.left,
            .y = usable.y + (usable.size.height - outerHeight) / 2 + frame.top,
            .size = size};
}

}  // namespace engine
