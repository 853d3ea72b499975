#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_app.h"
#include "bridge/desktop_port.h"
#include "engine/engine.h"
#include "engine/platform/window_loop.h"
#include "engine/storage/temporary_folder.h"

namespace playtest {

using namespace engine;

struct GameOptions {
    std::string assetDir;
    /// The writable folder; by default a new, temporary one.
    std::optional<std::string> dataDir;
    std::uint32_t seed = 1;
    PixelSize surface{1024, 768};
    /// In a window and in real time, with sound and the mouse.
    bool live = false;
    /// Off, pictures come when the workers have decoded them, as for a player; on, what happens does not depend on it.
    /// A game in a window never waits.
    bool waitForPictures = true;
};

/// Saves a picture as a PNG file. Throws `std::invalid_argument` if it cannot.
void savePicture(const Image& picture, const std::filesystem::path& path);

/// An entry of the engine's journal, with the time at which it was made.
struct Event : Journal::Entry {
    Seconds time;
};

/// The whole game on a virtual clock, with no display and no sound, for the driver, the tests and the benchmark. Points
/// are screen points. A request that makes no sense throws `std::invalid_argument` and changes nothing.
class Game {
public:
    static constexpr Seconds kFrame{1.0 / 60};

    explicit Game(const GameOptions& options);

    /// The normal launch, after which the splash is running.
    void launch();
    /// Whether `launch` or a start has launched it.
    bool isLaunched() const { return launched_; }
    /// These launch if need be, go straight to the scene with input on, and run one frame.
    void startLevel(int level);
    void startScene(std::string_view className);

    /// One frame: with a camera, what it makes of it; in a window a real one; and otherwise a `step`.
    void frame();
    /// Takes the place of every frame that is not a window's, until it is set to null.
    void setCamera(std::function<void()> camera) { camera_ = std::move(camera); }
    /// Moves the game on by 1/60 s at once, without drawing.
    void step();
    void wait(Seconds duration);

    /// Each of these is one event and then one frame. A finger that is not down can neither move nor lift.
    void down(Point point, int finger = 0);
    void move(Point point, int finger = 0);
    void up(Point point, int finger = 0);
    void back();
    void background();
    void foreground();

    /// Since the start.
    Seconds time() const;
    /// The class name of the running scene's layer, "transition" while one runs, or empty without a scene.
    std::string sceneName() const;
    /// Oldest first.
    const std::vector<Event>& events() const { return events_; }
    std::vector<Event> takeEvents();
    /// Draws the frame and saves it as a PNG file.
    void saveScreenshot(const std::string& path);

    bool isLive() const { return loop_.has_value(); }
    /// Whether the window was closed or the game has ended itself.
    bool isOver() const;
    Engine& engine() { return engine_; }

private:
    void enter(std::shared_ptr<Scene> scene);
    void launchIfNeeded();

    std::optional<TemporaryFolder> temporaryData_;
    std::vector<Event> events_;
    long steps_ = 0;
    Seconds realTime_{0};
    bool launched_ = false;
    std::function<void()> camera_;

    Window window_;
    Engine engine_;
    wedding::DesktopPort port_;
    wedding::GameApp app_{port_};
    std::optional<WindowLoop> loop_;
};

}  // namespace playtest
