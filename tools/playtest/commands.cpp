/*
 * Turns one line of text into an action on the game and one line of JSON. `answer` cuts the line
 * into words, and `carryOut` looks the first one up in `kCommands` and runs that row's function,
 * which takes its arguments from the same `Words` and puts its results into `fields`. Those are
 * merged into the reply behind the common fields. A `std::invalid_argument` thrown on the way
 * becomes the error answer, while other exceptions reach the caller. What lasts from one line to
 * the next is kept in the `Game`.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "bridge/callback_by_name.h"
#include "playtest/film.h"
#include "playtest/inspect.h"
#include "playtest/reports.h"
#include "playtest/words.h"

namespace playtest {
namespace {

// Generous, but a slip of the keyboard can neither hang the driver nor overflow a coordinate.
constexpr double kLongestWait = 24 * 60 * 60;
constexpr double kFarthestPoint = 1e6;
constexpr int kMostFrames = 1'000'000;
constexpr int kAnyCount = std::numeric_limits<int>::max();
/// A film's pictures stay in memory until its end: at 1280 x 768, 10 s of them take 2.4 GB.
constexpr double kLongestFilmKept = 10;

// Each command reads all its words before it acts, and adds its own fields to the answer.

std::string lastWord(Words& words, std::string_view what) {
    std::string word = words.word(what);
    words.expectEnd();
    return word;
}

// The method is a template argument, so each instance is a plain function that fits
// `Command::run`.
template <void (Game::*Act)()>
void plain(Game& game, Words& words, Json& /*fields*/) {
    words.expectEnd();
    (game.*Act)();
}

template <void (Game::*Act)(Point, int)>
void touch(Game& game, Words& words, Json& /*fields*/) {
    const double x = words.number("X", -kFarthestPoint, kFarthestPoint);
    const double y = words.number("Y", -kFarthestPoint, kFarthestPoint);
    // The finger may be left out: `down 100 200` uses finger 0, `down 100 200 1` finger 1.
    const int finger = words.atEnd() ? 0 : words.integer("ID", 0, kAnyCount);
    words.expectEnd();
    (game.*Act)({x, y}, finger);
}

void level(Game& game, Words& words, Json& /*fields*/) {
    const int level = words.integer("K", 1, kAnyCount);
    words.expectEnd();
    game.startLevel(level);
}

void scene(Game& game, Words& words, Json& /*fields*/) {
    game.startScene(lastWord(words, "CLASS"));
}

void waitFor(Game& game, Words& words, Json& /*fields*/) {
    const Seconds duration{words.number("SECONDS", 0, kLongestWait)};
    words.expectEnd();
    game.wait(duration);
}

/// Makes the folder if need be.
void prepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder))
        throw std::invalid_argument(fmt::format("cannot make the folder {}", folder.string()));
}

void film(Game& game, Words& words, Json& fields) {
    const Seconds duration{words.number("SECONDS", 0, kLongestWait)};
    const std::optional<std::string> folder = words.atEnd() ? std::nullopt : std::optional(words.remainder("DIR"));
    words.expectEnd();
    if (game.isLive()) throw std::invalid_argument("a window films itself");
    if (folder && duration.count() > kLongestFilmKept)
        throw std::invalid_argument(fmt::format("a film that is saved lasts at most {} s", kLongestFilmKept));
    // Comes after the checks, so that a refused request makes no folder, and before the wait, so
    // that a bad path fails before the game has moved on.
    if (folder) prepareFolder(*folder);
    // Must exist before the wait and outlive it: it is the camera through which the frames of
    // `wait` run.
    Film film(game, folder ? Film::Keep::Pictures : Film::Keep::Times);
    game.wait(duration);
    if (folder) film.save(*folder);
    fields = report(film);
}

void callback(Game& /*game*/, Words& words, Json& /*fields*/) {
    const std::string name = words.word("NAME");
    // Takes whatever words are left, even none, so there is no end to check.
    wedding::invokeNativeCallback(name, words.remainingWords());
}

void get(Game& /*game*/, Words& words, Json& fields) {
    fields["value"] = reportShared(lastWord(words, "NAME"));
}

void tree(Game& game, Words& words, Json& fields) {
    words.expectEnd();
    Scene* const running = game.engine().director.runningScene();
    fields["scene"] = running ? Json(game.sceneName()) : Json();
    // An ordered object keeps its fields in a vector, so adding another field would invalidate
    // this reference; `scene` is therefore set first.
    Json& nodes = fields["nodes"] = Json::array();
    if (!running) return;
    for (const Node* node : nodesUnder(*running)) nodes.push_back(report(*node));
}

void events(Game& game, Words& words, Json& fields) {
    words.expectEnd();
    Json& events = fields["events"] = Json::array();
    // Taking the events empties the game's list, so the next call gives only newer ones.
    for (const Event& event : game.takeEvents()) events.push_back(report(event));
}

void shot(Game& game, Words& words, Json& /*fields*/) {
    const std::string path = words.remainder("FILE");
    words.expectEnd();
    game.saveScreenshot(path);
}

void bench(Game& game, Words& words, Json& fields) {
    const int frames = words.integer("FRAMES", 1, kMostFrames);
    words.expectEnd();
    // Moves the game on as well: 600 frames are 10 s of its time.
    fields = report(measureFrames(game, frames));
}

void stats(Game& game, Words& words, Json& fields) {
    words.expectEnd();
    fields = {{"live_nodes", Node::liveCount()}, {"texture_bytes", game.engine().renderer.textureBytes()}};
}

struct Command {
    std::string_view name;
    void (*run)(Game&, Words&, Json& fields);
};

constexpr Command kCommands[]{
    {"launch", plain<&Game::launch>},
    {"level", level},
    {"scene", scene},
    {"wait", waitFor},
    {"film", film},
    {"down", touch<&Game::down>},
    {"move", touch<&Game::move>},
    {"up", touch<&Game::up>},
    {"back", plain<&Game::back>},
    {"background", plain<&Game::background>},
    {"foreground", plain<&Game::foreground>},
    {"callback", callback},
    {"get", get},
    {"tree", tree},
    {"events", events},
    {"shot", shot},
    {"bench", bench},
    {"stats", stats},
};

Json carryOut(Game& game, Words words) {
    const std::string name = words.word("the command");
    const Command* const command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::invalid_argument(fmt::format("there is no command {}", name));
    // An object from the start, since `update` below would throw on a null when a command adds
    // nothing.
    Json fields = Json::object();
    command->run(game, words, fields);
    Json reply{{"ok", true}, {"time", game.time().count()}};
    reply.update(fields);
    return reply;
}

}  // namespace

std::string answer(Game& game, std::string_view line) {
    Json reply;
    try {
        reply = carryOut(game, Words(line));
    } catch (const std::invalid_argument& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // Without an indent the answer stays on one line. Bytes that are not valid UTF-8, which an
    // error text may echo from the input, are replaced, as `dump` would otherwise throw.
    return reply.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

}  // namespace playtest
