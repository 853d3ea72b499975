// The whole game, steered through standard input. README.md lists the commands.

#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "engine/log.h"
#include "engine/platform/command_line.h"
#include "engine/platform/folders.h"
#include "engine/platform/startup_error.h"
#include "playtest/commands.h"
#include "playtest/game.h"
#include "playtest/words.h"

namespace playtest {
namespace {

constexpr int kLongestSide = 8192;
constexpr std::string_view kUsage =
    R"(usage: playtest [--data-dir DIR] [--assets DIR] [--seed N] [--size WxH] [--window]
                [--live-pictures]

  --data-dir DIR   the writable folder (default: a new, temporary one)
  --assets DIR     the asset folder (default: the one beside this program)
  --seed N         fixes every random draw (default: 1)
  --size WxH       the surface in pixels (default: 1024x768)
  --window         run in a window and in real time, with sound and the mouse
  --live-pictures  show pictures once the workers have decoded them and they are uploaded, as the game does, and
                   wait for none (answers may then depend on the machine's speed)

Reads one command a line and answers each with a line of JSON; see tools/playtest/README.md.
)";

std::uint32_t parseSeed(std::string_view text) {
    // Read as 64 bits and cut to 32, so -1 gives 4294967295, and 4294967296 the same seed as 0.
    if (const auto seed = parseNumber<std::int64_t>(text)) return static_cast<std::uint32_t>(*seed);
    throw StartupError("--seed needs a whole number");
}

PixelSize parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // A side that is missing or no number counts as 0, which the check below refuses: `800x` gives
    // 800 and 0.
    const int width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : parseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) >= 1 && std::max(width, height) <= kLongestSide) return {width, height};
    throw StartupError(fmt::format("--size needs two sides from 1 to {}, as in 1280x768", kLongestSide));
}

GameOptions parse(CommandLine& line) {
    GameOptions options{.dataDir = line.takeValue("--data-dir")};
    const std::optional<std::string> assetDir = line.takeValue("--assets");
    if (const auto seed = line.takeValue("--seed")) options.seed = parseSeed(*seed);
    if (const auto size = line.takeValue("--size")) options.surface = parseSize(*size);
    options.live = line.takeFlag("--window");
    options.waitForPictures = !line.takeFlag("--live-pictures");
    // Each option taken above is gone from the line, so what is left is unknown; a new option must
    // be taken before this.
    line.rejectTheRest();
    options.assetDir = findAssetDir(assetDir);
    return options;
}

bool hasInput() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // Both places must be looked at: lines that `std::cin` has read ahead no longer show up in
    // `poll`, and fresh ones are not yet in its buffer. A closed input also counts as ready in
    // `poll`, so the caller goes on to `std::getline`, which then fails and ends the loop in
    // `serve`.
    return std::cin.rdbuf()->in_avail() > 0 || ::poll(&input, 1, /*timeout=*/0) > 0;
}

/// In a window the game runs on until there is a command; false if it is closed first.
bool awaitCommand(Game& game) {
    // Without a window the game stands still between commands, so the read may block.
    if (!game.isLive()) return true;
    while (!game.isOver() && !hasInput()) game.frame();
    return !game.isOver();
}

void serve(const GameOptions& options) {
    engine::setLogLevel(engine::LogLevel::Debug);  // what the game says is part of what a test may judge
    std::ios::sync_with_stdio(false);              // or `hasInput` could not see the lines that have been read ahead
    Game game(options);
    // The wait comes first, as `std::getline` alone would block and freeze the window.
    for (std::string line; awaitCommand(game) && std::getline(std::cin, line);) {
        // `std::endl` flushes, so that a program waiting on a pipe gets each answer before it
        // sends the next command.
        std::cout << answer(game, line) << std::endl;
    }
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    try {
        engine::CommandLine line(argc, argv);
        // `--help` is taken first, so the other options are then not even checked.
        line.takeFlag("--help") ? fmt::print("{}", playtest::kUsage) : playtest::serve(playtest::parse(line));
        return EXIT_SUCCESS;
    } catch (const engine::StartupError& error) {
        // Meant for failures to start; a bad command gets its error from `answer`, and the loop
        // goes on.
        engine::logError("{}", error.what());
        return EXIT_FAILURE;
    }
}
