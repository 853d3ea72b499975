#pragma once

#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"

namespace engine {

/// Runs a game in its window, in real time.
class WindowLoop {
public:
    WindowLoop(Engine& engine, Application& app) : engine_(engine), events_(engine, app) {}

    /// Waits for the next frame, delivers the user's input, moves the game on and shows it. Returns the time it covers.
    Seconds runFrame();
    /// Whether the window was closed or the game has ended itself.
    bool isOver() const;

private:
    Engine& engine_;
    EventPump events_;
    FramePacer pacer_;
};

}  // namespace engine
