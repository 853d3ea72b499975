#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/geometry.h"

union SDL_Event;

namespace engine {

class Application;
class Engine;

/// Turns the window's events into the engine's: the mouse and real touches are fingers, Escape is the back key, and a
/// minimised window is the background. F11 switches between the window and the full screen.
class EventPump {
public:
    EventPump(Engine& engine, Application& app) : engine_(engine), app_(app) {}

    /// Delivers all that has happened since the last call, with at most one move for each finger.
    void pump();
    bool isInBackground() const { return inBackground_; }
    /// Whether the user has closed the window.
    bool wantsToQuit() const { return wantsToQuit_; }

private:
    /// What the system calls a finger.
    struct Source {
        std::int64_t device;
        std::int64_t finger;
        bool operator==(const Source&) const = default;
    };

    struct Finger {
        Source source;
        int id;
        std::optional<Point> pendingMove;
    };

    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleTouch(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);

    void press(Source source, Point location);
    void move(Source source, Point location);
    void release(Source source, Point location);
    void deliverMove(Finger& finger);
    void liftAllFingers();
    void setInBackground(bool inBackground);
    /// The design-space point at the centre of the window's pixel that holds `position`, or of the nearest one.
    Point locate(Point position) const;

    Engine& engine_;
    Application& app_;
    std::vector<Finger> fingers_;
    bool inBackground_ = false;
    bool wantsToQuit_ = false;
};

}  // namespace engine
