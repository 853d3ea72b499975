#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

/// Bits for each channel of the drawing surface.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
};

struct WindowOptions {
    enum class Mode { Windowed, Fullscreen, Headless };

    std::string title;
    /// A window on a display is at most this size, and smaller where it would not fit; it keeps this shape.
    PixelSize size;
    /// A headless window is only a surface, and needs no display.
    Mode mode = Mode::Windowed;
    ContextAttributes attributes;
};

/// A window with a current OpenGL ES 2 context.
class Window {
public:
    /// Throws `StartupError` when there is no display or no graphics context, or when the limit on memory leaves no
    /// room for the threads of the graphics driver and of the workers.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// In pixels.
    PixelSize surfaceSize() const;
    /// In the units of mouse events, which are larger than pixels on a dense display.
    PixelSize size() const;
    /// Shows what was drawn.
    void present();
    /// Between the window and the full screen.
    void switchFullScreen();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace engine
