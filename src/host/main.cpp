// The game on a desktop: a window, and a stand-in for the phone's Java part.

#include <fmt/core.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "app/game_app.h"
#include "bridge/desktop_port.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/platform/startup_error.h"
#include "engine/platform/window_loop.h"
#include "engine/storage/temporary_folder.h"

namespace wedding {
namespace {

using namespace engine;

constexpr PixelSize kWindowSize{1280, 768};
// Printed as it stands for `--help`. The options listed here are the ones that `parse` takes, so a
// change to either belongs in both.
constexpr std::string_view kUsage = R"(usage: wedding-game [--fullscreen] [--data-dir DIR] [--verbose]

  --fullscreen     start in full screen
  --data-dir DIR   keep settings and pictures in DIR (default: ~/.local/share/wedding-game)
  --verbose        show what the game is doing, not only warnings and errors
  --help           show this text

Touch the screen or use the mouse. In a level, the pink button with four squares leads back to the
levels. Escape is the back key, which acts in three places only: on the title screen it closes the
game, on the level screen it goes back to the title, and in the hair scenes back to the levels.
F11 switches between a window and the full screen. To quit, close the window, or press Escape on the
title screen (from a level: the pink button, Escape, Escape).
)";

struct Options {
    // Empty unless the option was given, which lets `play` choose a folder itself.
    std::optional<std::string> dataDir;
    bool fullscreen = false;
    bool verbose = false;
    bool help = false;
};

// Members in braces are initialised in the order written, so the data folder's value is taken
// before the flags. `rejectTheRest` has to follow them all, when every known option has had its
// turn.
Options parse(CommandLine line) {
    Options options{.dataDir = line.takeValue("--data-dir"),
                    .fullscreen = line.takeFlag("--fullscreen"),
                    .verbose = line.takeFlag("--verbose"),
                    .help = line.takeFlag("--help")};
    line.rejectTheRest();
    return options;
}

// Each object here uses those declared before it, and they are destroyed in reverse: the loop and
// the app go first, then the port, the engine and at last the window.
void play(const Options& options) {
    if (options.verbose) setLogLevel(LogLevel::Debug);
    const std::string assetDir = findAssetDir();
    Window window({.title = "Corvanta Wedding",
                   .size = kWindowSize,
                   .mode = options.fullscreen ? WindowOptions::Mode::Fullscreen : WindowOptions::Mode::Windowed,
                   .attributes = GameApp::contextAttributes()});

    // The named folder wins, and `userDataDir` is then not even called. Without a name it is
    // asked, and if it gives nothing a temporary folder takes over.
    std::optional<std::string> dataDir = options.dataDir ? options.dataDir : userDataDir("wedding-game");
    // Declared outside the `if`, and before the engine, so that it is still there when the engine
    // that was given its path is destroyed.
    std::optional<TemporaryFolder> lastResort;
    if (!dataDir) {
        logError("cannot make a data folder in your home, so nothing will be kept; name one with --data-dir");
        dataDir = lastResort.emplace().path();
    }

    Engine engine(window, {.assetDir = assetDir, .dataDir = *dataDir, .seed = std::random_device{}()});
    DesktopPort port({.backKeyCloses = true});
    GameApp app(port);
    if (!app.onLaunch()) return;
    // The loop object lives only in this statement, so it is gone before the app and the engine
    // that it refers to.
    for (WindowLoop loop(engine, app); !loop.isOver();) loop.runFrame();
}

}  // namespace
}  // namespace wedding

// A `StartupError` from parsing or from the game ends here as a logged message and a failing exit
// code; other exceptions are not caught.
int main(int argc, char** argv) {
    try {
        const auto options = wedding::parse({argc, argv});
        options.help ? fmt::print("{}", wedding::kUsage) : wedding::play(options);
        return EXIT_SUCCESS;
    } catch (const engine::StartupError& error) {
        engine::logError("{}", error.what());
        return EXIT_FAILURE;
    }
}
