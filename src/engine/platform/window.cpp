#include "engine/platform/window.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/platform/sdl_handle.h"
#include "engine/platform/startup_error.h"
#include "engine/platform/thread_room.h"
#include "engine/platform/window_fit.h"
#include "engine/worker_pool.h"

// Last, for the macros that Xlib defines.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace engine {
namespace {

using Mode = WindowOptions::Mode;

/// With no display SDL quietly falls back to a driver that shows nothing, unless the user has chosen one.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

class VideoSystem {
public:
    explicit VideoSystem(Mode mode) {
        if (mode == Mode::Headless) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
        } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
            // Wayland cannot work, and merely trying it would print an error that only misleads.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        }
        // Fingers and the mouse each count once.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || fellBackToNoDisplay()) {
            SDL_Quit();
            throw StartupError("there is no display; start the game from a desktop session, or set DISPLAY");
        }
    }
    ~VideoSystem() { SDL_Quit(); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

void request(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

int threadCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

/// The software driver starts with its first context a thread that draws and one that computes for each core, or for
/// as many as LP_NUM_THREADS asks, and one for its shader cache.
int driverThreads() {
    int each = WorkerPool::coreCount();
    if (const char* asked = SDL_getenv("LP_NUM_THREADS")) {
        const std::string_view text = asked;
        std::from_chars(text.data(), text.data() + text.size(), each);
    }
    return 2 * std::max(each, 0) + 1;
}

Uint32 flagsFor(Mode mode) {
    if (mode == Mode::Headless) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
}

/// The window manager tells the frame's size soon after the window shows. Without a manager there is no frame, and the
/// wait is in vain, which only tests see.
WindowFrame frameOf(SDL_Window* window) {
    constexpr int kTries = 20;
    WindowFrame frame;
    for (int tries = kTries; tries > 0; --tries) {
        SDL_PumpEvents();
        const bool known = SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0;
        if (!known || frame.top + frame.left + frame.bottom + frame.right > 0) break;
        SDL_Delay(5);
    }
    return frame;
}

void fitToDisplay(SDL_Window* window, PixelSize largest) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return;
    const WindowFrame frame = frameOf(window);
    const ScreenBox box = fitWindow(largest, {usable.x, usable.y, {usable.w, usable.h}}, frame);
    SDL_SetWindowSize(window, box.size.width, box.size.height);
    SDL_SetWindowPosition(window, box.x, box.y);
}

/// An X window, where there is one.
struct XWindow {
    Display* display = nullptr;
    ::Window window = 0;

    static XWindow of(SDL_Window* window) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
        return {info.info.x11.display, info.info.x11.window};
    }

    std::optional<PixelSize> size() const {
        ::Window root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        if (!display || !XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth)) return {};
        return PixelSize{static_cast<int>(width), static_cast<int>(height)};
    }
};

}  // namespace

struct Window::Native {
    explicit Native(Mode mode) : video(mode) {}

    VideoSystem video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<void, SDL_GL_DeleteContext> context;
    XWindow x;
};

Window::Window(const WindowOptions& options) : native_(std::make_unique<Native>(options.mode)) {
    request(options.attributes);
    const int threadsBefore = threadCount();
    native_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.size.width, options.size.height, flagsFor(options.mode)));
    // When the system refuses the graphics driver one of its threads, the driver corrupts its heap. So before the
    // context starts them, the limit on memory must hold their stacks and those of the workers, which come next. Only
    // now that the driver is loaded is its own size known, and by then it has read how many threads to start. For X11
    // it has started them with the window already.
    if (native_->window && threadCount() == threadsBefore) {
        requireRoomForThreads(driverThreads() + WorkerPool::coreCount());
    }
    if (native_->window) native_->context.reset(SDL_GL_CreateContext(native_->window.get()));
    if (!native_->context) {
        throw StartupError(fmt::format(
            "there is no OpenGL ES 2 graphics context ({}); install a graphics driver such as libgl1-mesa-dri",
            SDL_GetError()));
    }
    SDL_GL_SetSwapInterval(1);
    native_->x = XWindow::of(native_->window.get());
    // Also before the full screen, so that F11 comes back to a window that fits.
    if (options.mode != Mode::Headless) fitToDisplay(native_->window.get(), options.size);
    if (options.mode == Mode::Fullscreen) switchFullScreen();
}

Window::~Window() = default;

PixelSize Window::surfaceSize() const {
    // SDL tells the full screen's size as soon as it asks for it, but the window keeps its old size until the window
    // manager has made the change, a tenth of a second later or more on a busy machine, and the graphics driver sizes
    // the picture from the window itself. At SDL's size a frame would show only a corner of the picture.
    if (const std::optional<PixelSize> size = native_->x.size()) return *size;
    PixelSize size;
    SDL_GL_GetDrawableSize(native_->window.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(native_->window.get(), &size.width, &size.height);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(native_->window.get());
}

void Window::switchFullScreen() {
    SDL_Window* window = native_->window.get();
    const bool isFull = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
