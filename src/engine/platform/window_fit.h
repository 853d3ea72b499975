#pragma once

#include "engine/geometry.h"

namespace engine {

/// A part of the desktop in screen pixels, counted from its top left corner.
struct ScreenBox {
    int x = 0;
    int y = 0;
    PixelSize size;
    bool operator==(const ScreenBox&) const = default;
};

/// What the window manager draws round a window's content: its title bar and borders, in pixels.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// Where a window's content goes so that all of the window, frame included, shows in `usable`, the desktop less its
/// panels: centred there, as large as fits but never larger than `largest`, and of its shape.
ScreenBox fitWindow(PixelSize largest, ScreenBox usable, WindowFrame frame);

}  // namespace engine
