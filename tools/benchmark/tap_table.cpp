#include "benchmark/tap_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "benchmark/cases.h"
#include "playtest/commands.h"
#include "playtest/film.h"
#include "playtest/game.h"

namespace bench {
namespace {

using namespace engine;
using playtest::Film;
using playtest::Shot;

/// Long enough for a popup's opening, and for its pictures if they come late.
constexpr Seconds kAfterTheTap = 1.5s;

/// A case of `taps.txt`: driver commands that lead to a tap, the tap's own commands, each of which is one frame, and
/// how long to film after them.
struct TapCase {
    std::string name;
    std::vector<std::string> leadUp;
    std::vector<std::string> tap;
    Seconds after = kAfterTheTap;
};

std::vector<TapCase> readCases(const char* path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("cannot read {}", path));
    std::vector<TapCase> cases;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            cases.push_back({.name = line.substr(1, line.size() - 2)});
        } else if (cases.empty()) {
            throw std::runtime_error(fmt::format("{}: a command before the first case", path));
        } else if (line.starts_with("> ")) {
            cases.back().tap.push_back(line.substr(2));
        } else if (line.starts_with("after ")) {
            cases.back().after = Seconds(std::stod(line.substr(6)));
        } else {
            cases.back().leadUp.push_back(line);
        }
    }
    return cases;
}

void carryOut(playtest::Game& game, const std::string& command) {
    const auto reply = nlohmann::json::parse(playtest::answer(game, command));
    if (!reply["ok"]) throw std::runtime_error(fmt::format("{}: {}", command, reply["error"].get<std::string>()));
}

/// The frames from the tap's on. Without `tapping`, each of the tap's commands is a frame without it. Up to the tap
/// every picture is waited for: a change of scene waits for its pictures, which with live pictures takes a frame or
/// more, and the scene would then move out of step with the driver's. Its opening runs in real time all the same, so
/// that the workers have the time that they would have in the game.
std::vector<Shot> filmCase(const TapCase& tapCase, bool livePictures, bool tapping) {
    playtest::Game game({.assetDir = WEDDING_ASSET_DIR, .surface = kSurface});
    for (const std::string& command : tapCase.leadUp) carryOut(game, command);
    game.engine().setWaitsForPictures(!livePictures);
    const Film film(game, Film::Keep::Digests);
    for (const std::string& command : tapCase.tap) tapping ? carryOut(game, command) : game.frame();
    game.wait(tapCase.after);
    return film.shots();
}

/// What a tap brings, in the game as it is, measured against the driver's frames, in which every picture is there.
struct TapCosts {
    /// From the tap to the end of the first frame that differs from those without it.
    std::optional<double> answerMilliseconds;
    /// From the tap to the end of the frame after which no picture is on its way or left out.
    std::optional<double> lastPictureMilliseconds;
    int framesInPart = 0;
    double longestMilliseconds = 0;
    /// Those that differ from the driver's.
    int framesThatDiffer = 0;
    int frames = 0;
};

TapCosts measure(const TapCase& tapCase) {
    const std::vector<Shot> without = filmCase(tapCase, /*livePictures=*/false, /*tapping=*/false);
    const std::vector<Shot> expected = filmCase(tapCase, /*livePictures=*/false, /*tapping=*/true);
    const std::vector<Shot> live = filmCase(tapCase, /*livePictures=*/true, /*tapping=*/true);
    const std::size_t frames = std::min({without.size(), expected.size(), live.size()});

    TapCosts costs{.frames = static_cast<int>(frames)};
    std::optional<std::size_t> lastIncomplete;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const Shot& shot = live[frame];
        if (!costs.answerMilliseconds && shot.digest != without[frame].digest)
            costs.answerMilliseconds = shot.endMilliseconds;
        if (shot.picturesComing || shot.picturesLeftOut > 0) lastIncomplete = frame;
        costs.framesInPart += shot.picturesLeftOut > 0 ? 1 : 0;
        costs.longestMilliseconds = std::max(costs.longestMilliseconds, shot.milliseconds);
        costs.framesThatDiffer += shot.digest != expected[frame].digest ? 1 : 0;
    }
    const std::size_t complete = lastIncomplete ? *lastIncomplete + 1 : 0;
    if (complete < frames) {
        costs.lastPictureMilliseconds = std::max(live[complete].endMilliseconds, costs.answerMilliseconds.value_or(0));
    }
    return costs;
}

std::string milliseconds(std::optional<double> value) {
    return value ? fmt::format("{:.0f}", *value) : "-";
}

}  // namespace

void printTapTable(std::string_view part) {
    constexpr auto kLine = "{:<44}{:>8}{:>8}{:>9}{:>9}{:>9}\n";
    fmt::print(kLine, "Tap", "answer", "last", "frames", "longest", "frames");
    fmt::print(kLine, "", "ms", "ms", "in part", "ms", "differ");
    for (const TapCase& tapCase : readCases(WEDDING_TAP_CASES)) {
        if (tapCase.name.find(part) == std::string::npos) continue;
        const TapCosts costs = measure(tapCase);
        fmt::print(kLine, tapCase.name, milliseconds(costs.answerMilliseconds),
                   milliseconds(costs.lastPictureMilliseconds), costs.framesInPart,
                   fmt::format("{:.1f}", costs.longestMilliseconds),
                   fmt::format("{}/{}", costs.framesThatDiffer, costs.frames));
        std::fflush(stdout);
    }
}

}  // namespace bench
