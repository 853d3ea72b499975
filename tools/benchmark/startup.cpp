/*
 * Measures the time to the first frame and the memory held on the main screen, both in a child
 * process. The parent passes its clock reading in the option, and the child subtracts it from its
 * own, so loading the program counts too.
 */
#include "benchmark/startup.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>

#include "benchmark/cases.h"
#include "benchmark/measures.h"
#include "engine/log.h"
#include "playtest/game.h"

namespace bench {
namespace {

using namespace engine;

/// The steady clock is the same for all processes.
double nowInSeconds() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void printStartupOfNewProcess() {
    // The child writes to the same output, so lines still buffered here would come out after its
    // own.
    std::fflush(stdout);
    std::string program = "/proc/self/exe";
    std::string option = fmt::format("{}{}", kStartupOption, nowInSeconds());
    const std::array<char*, 3> arguments{program.data(), option.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return logError("cannot start a process to measure the start-up in");
    }
    // Waiting keeps the caller's next measurements from running beside the child.
    waitpid(child, nullptr, 0);
}

void printStartup(std::string_view startedAt) {
    playtest::Game game({.assetDir = WEDDING_ASSET_DIR, .surface = kWindowSurface});
    game.launch();
    timeFrame(game.engine());
    fmt::print("First frame: {:.2f} s after starting\n", nowInSeconds() - std::stod(std::string(startedAt)));

    game.startScene("MainScreen");
    game.wait(3s);
    for (int frame = 0; frame < 30; ++frame) timeFrame(game.engine());
    fmt::print("Resident on the main screen: {:.0f} MiB\n", residentMiB());
}

}  // namespace bench
