#pragma once

namespace engine {

/// What a game gives its host: the three moments of an app's life.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the game up and runs its first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

}  // namespace engine
