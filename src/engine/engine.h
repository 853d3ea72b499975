#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/journal.h"
#include "engine/platform/window.h"
#include "engine/random.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/services.h"
#include "engine/skeleton/skeleton_shelf.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/worker_pool.h"

namespace engine {

struct EngineConfig {
    std::filesystem::path assetDir;
    /// The writable folder; it is made if need be.
    std::filesystem::path dataDir;
    std::uint32_t seed = 0;
    /// Off for tests: sounds last their real length but stay silent, and no link opens.
    bool live = true;
    /// For a virtual clock: each step and each drawing waits for the pictures on their way, so that a run does not
    /// depend on how fast the workers decode. Otherwise a scene change waits for them, and nothing else does.
    bool waitForPictures = false;
};

/// Owns every service of one run of a game. One exists at a time, and `services.h` leads to it.
class Engine {
public:
    Engine(Window& window, const EngineConfig& config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that exists now; there must be one.
    static Engine& current();

    /// Moves the game on by one frame.
    void step(Seconds elapsed);
    /// Draws the present state to the window's surface.
    void draw();
    /// Draws, and reads the surface back.
    Image screenshot();
    /// Whether each step and drawing waits for the pictures on their way, as `EngineConfig::waitForPictures` first
    /// says.
    void setWaitsForPictures(bool waits);
    /// Shows a web address in the user's browser, unless it opened less than 2 s ago: a double tap opens one page.
    void openUrl(std::string_view url);

    /// Runs first in every step, also while the director is paused.
    std::function<void()> onFrameStart;

    // In order of need: each may use those above it, and the scenes go first when the engine ends.
    Window& window;
    WorkerPool workers;
    Journal journal;
    Random random;
    Files files;
    Settings settings;
    Audio audio;
    Renderer renderer;
    TextureCache textures;
    SkeletonShelf skeletons;
    Input input;
    Director director;

private:
    bool live_;
    bool waitsForPictures_;
    /// The time that the steps have covered, so that a virtual clock holds for links too.
    Seconds clock_{0};
    std::map<std::string, Seconds, std::less<>> linksOpened_;
};

}  // namespace engine
