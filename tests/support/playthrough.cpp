/*
 * Drives a game for the tests: it sends touches, steps frames until something holds, finds nodes
 * by picture, text or class, and reads the log of events. Touches go through `down`, `move` and
 * `up`, which remember where each finger is, so that `slide` and `up` can go on from there.
 * Lookups gather all matches in the running scene and then pick one with `topmost`. Meanwhile a
 * hook notes pictures that a running scene decodes late, and the destructor fails the test for
 * those that are not listed and for missing assets.
 */
#include "support/playthrough.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <utility>

#include "app/later_pictures.h"
#include "app/scene_catalog.h"
#include "bridge/callback_by_name.h"
#include "engine/text/label.h"
#include "support/beside_a_palm.h"

namespace wedding {
namespace {

// Names hold brackets and texts hold question marks, so only the star is special.
bool matches(std::string_view pattern, std::string_view text) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return pattern == text;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // Tries each length for the star, from nothing to the whole rest, and recursion handles
    // further stars. For "setting0*.png" and "setting0.png" the star takes nothing. Going up to
    // the text's size lets a star at the end match as well.
    for (std::size_t rest = star; rest <= text.size(); ++rest) {
        if (matches(pattern.substr(star + 1), text.substr(rest))) return true;
    }
    return false;
}

bool canBeSeen(const Node* node) {
    return playtest::canBeSeen(*node);
}

}  // namespace

Playthrough::Playthrough(std::uint32_t seed)
    : game_({.assetDir = builtAssetDir(), .seed = seed, .surface = {1280, 768}}) {
    game_.engine().textures.onDecode = [this](std::string_view file) {
        const Director& director = game_.engine().director;
        const Scene* running = director.runningScene();
        // Only assets that a settled scene decodes count as late. Loading during a transition is
        // expected, and so is what happens before `watchChanges` or inside `unlisted`.
        if (!watching_ || !running || director.isInTransition() || !game_.engine().files.isAsset(file)) return;
        // Tests make scenes of their own, which the game does not read ahead for.
        if (findScene(running->name())) latePictures_.push_back({running->name(), std::string(file), time()});
    };
}

Playthrough::~Playthrough() {
    // The log keeps every request, so the set reduces repeated ones to one name each.
    const Names asked = events("missing");
    std::set<std::string> missing(asked.begin(), asked.end());
    for (const std::string& file : allowedMissing_) missing.erase(file);
    EXPECT_THAT(missing, testing::IsEmpty()) << "the game asked for assets that are missing or damaged";

    std::set<std::string> unlisted;
    for (const auto& [scene, file, time] : latePictures_) {
        // The check waits until the end, when pictures that belong to a next scene have been
        // struck out. What remains is printed in the form of a list entry.
        const std::vector<std::string> listed = laterPictures(scene);
        if (std::ranges::find(listed, file) == listed.end())
            unlisted.insert(fmt::format("{{\"{}\", \"{}\"}}", scene, file));
    }
    EXPECT_THAT(unlisted, testing::IsEmpty()) << "scenes asked for pictures that src/app/later_pictures.cpp lacks";
}

void Playthrough::unlisted(const std::function<void()>& adding) {
    // Restores the earlier value instead of switching the watch on, so nested calls work, as do
    // calls before the watch has begun.
    const bool watching = std::exchange(watching_, false);
    adding();
    watching_ = watching;
}

void Playthrough::watchChanges() {
    Director& director = game_.engine().director;
    // The hook below wraps the one before it, so it may be installed only once. Later calls find
    // the watch on and leave.
    if (std::exchange(watching_, true)) return;
    // What a step asks for before it changes scene is the next scene's.
    director.onSceneChange = [this, hook = std::move(director.onSceneChange)](Scene* outgoing, Scene& incoming) {
        if (hook) hook(outgoing, incoming);
        // Strikes out what was decoded at this very moment, since it was noted under the name of
        // the outgoing scene.
        std::erase_if(latePictures_, [&](const LatePicture& late) { return late.time == time(); });
    };
}

Seconds Playthrough::waitUntil(const std::function<bool()>& holds, Seconds limit, std::string_view what) {
    const Seconds start = time();
    while (!holds()) {
        // The condition is tested before the limit, so something that already holds returns zero
        // without a frame. The tolerance absorbs rounding in the summed frame times. The exception
        // ends the test.
        if (time() - start > limit - kTimeTolerance) {
            throw std::runtime_error(
                fmt::format("waited {} s in vain for {}, in {}", limit.count(), what, sceneName()));
        }
        frame();
    }
    return time() - start;
}

Seconds Playthrough::waitForScene(std::string_view className, Seconds limit) {
    // Returns at once if that scene is already running, so a test that restarts a scene has to
    // wait for something else first.
    return waitUntil([&] { return sceneName() == className; }, limit, className);
}

Seconds Playthrough::waitForSound(std::string_view file, Seconds limit) {
    const auto isIt = [&](const playtest::Event& event) { return event.kind == "effect" && matches(file, event.name); };
    const auto& all = game_.events();
    // Kept as an index, not an iterator, because the log grows while waiting and may move in
    // memory. Earlier sounds are skipped.
    const std::ptrdiff_t before = std::ssize(all);
    return waitUntil([&] { return std::any_of(all.begin() + before, all.end(), isIt); }, limit, file);
}

void Playthrough::down(Point point, int finger) {
    game_.down(fingers_[finger] = point, finger);
}

void Playthrough::move(Point point, int finger) {
    game_.move(fingers_[finger] = point, finger);
}

void Playthrough::slide(const std::vector<Point>& path, float stride, int finger) {
    for (const Point to : path) {
        // Each leg starts where the finger is now, so the finger has to be down before the first
        // one.
        const Point from = fingers_[finger];
        // Rounds up, so no move is longer than the stride: 100 at a stride of 30 gives 4 moves of
        // 25. The last has nothing left and ends exactly on the target. A leg of no length gives
        // no moves, and so no division by zero.
        const float moves = std::ceil(distance(from, to) / stride);
        for (int left = static_cast<int>(moves) - 1; left >= 0; --left) {
            move(to + (from - to) * (static_cast<float>(left) / moves), finger);
        }
    }
}

void Playthrough::up(int finger) {
    game_.up(fingers_[finger], finger);
}

void Playthrough::tap(Point point) {
    down(point);
    up();
}

void Playthrough::fidget(Point spot) {
    Palm palm(game_);
    palm.land(spot);
    // One full round of the drift, a frame for each step.
    palm.drift(std::ssize(kWandering));
    palm.lift();
}

// Carries the node with the first finger while the palm, which has to be down already, drifts and
// lifts. The first finger stays down at the end, so the caller decides where to let go.
void Playthrough::carryBesideAPalm(const Node& node, Palm& palm) {
    const Point start = at(node);
    down(start);
    for (int step = 1; step <= 7; ++step) {
        move(start + Point{10.f * static_cast<float>(step), 0});
        palm.drift();
    }
    palm.lift();
    // Moves once more after the palm has lifted, from 70 to 80, to show that the node still
    // follows. The distance expected below is the difference of two converted points, which drops
    // the parent's offset but keeps its scale.
    move(start + Point{80, 0});
    // Its finger's lift beside lets nothing go.
    EXPECT_NEAR(at(node).x - start.x, node.parent()->toWorld({80, 0}).x - node.parent()->toWorld({0, 0}).x, 0.01);
    EXPECT_EQ(node.rotation(), 0);
    EXPECT_EQ(node.scale().x, 1);
}

void Playthrough::drag(const std::vector<Point>& path, float stride) {
    // Throws on an empty path. `slide` then gets the starting point again, which adds no move.
    down(path.at(0));
    slide(path, stride);
    up();
}

void Playthrough::callback(std::string_view name, const Names& arguments) {
    invokeNativeCallback(name, arguments);
}

Node& Playthrough::layer() {
    const Scene* running = director().runningScene();
    if (!running || running->children().empty()) throw std::runtime_error("no scene is running");
    return *running->children().front();
}

std::vector<Node*> Playthrough::nodesWhere(const std::function<bool(const Node&)>& matches) {
    // Starts from the scene, the layer's parent, so nodes outside the first layer are found too.
    std::vector<Node*> found = playtest::nodesUnder(*layer().parent());
    std::erase_if(found, [&](const Node* node) { return !matches(*node); });
    return found;
}

std::vector<Node*> Playthrough::nodes(std::string_view file) {
    return nodesWhere([&](const Node& node) { return matches(file, fileOf(node)); });
}

std::vector<Node*> Playthrough::labels(std::string_view text) {
    return nodesWhere([&](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label && matches(text, label->text());
    });
}

std::vector<Node*> Playthrough::instances(std::string_view className) {
    return nodesWhere([&](const Node& node) { return playtest::classOf(node) == className; });
}

Node& Playthrough::topmost(const std::vector<Node*>& candidates, std::string_view what) const {
    if (candidates.empty()) throw std::runtime_error(fmt::format("there is no {} in {}", what, sceneName()));
    // Searches from the back, so the last visible match wins. If none can be seen it still returns
    // the last one, which lets tests inspect hidden nodes. Finding a node therefore does not prove
    // that it shows; `shows` does.
    const auto shown = std::find_if(candidates.rbegin(), candidates.rend(), canBeSeen);
    return shown == candidates.rend() ? *candidates.back() : **shown;
}

Node& Playthrough::node(std::string_view file) {
    return topmost(nodes(file), file);
}

Node& Playthrough::nodeWithText(std::string_view text) {
    return topmost(labels(text), text);
}

Node& Playthrough::nodeOfClass(std::string_view className) {
    return topmost(instances(className), className);
}

bool Playthrough::shows(std::string_view file) {
    return std::ranges::any_of(nodes(file), canBeSeen);
}

bool Playthrough::showsText(std::string_view text) {
    return std::ranges::any_of(labels(text), canBeSeen);
}

bool Playthrough::hasClass(std::string_view className) {
    return !instances(className).empty();
}

Playthrough::Names Playthrough::events(std::string_view kind, Seconds since) const {
    Names names;
    for (const playtest::Event& event : game_.events()) {
        if (event.kind == kind && event.time >= since) names.push_back(event.name);
    }
    return names;
}

Playthrough::Names Playthrough::takeEvents(std::string_view kind) {
    const Names all = events(kind);
    // Remembers for each kind how many events have been handed out. If 3 were taken and the log
    // now holds 5, the fourth and fifth are returned. The first take of a kind starts from zero
    // and returns them all.
    const std::size_t taken = std::exchange(taken_[std::string(kind)], all.size());
    return {all.begin() + static_cast<std::ptrdiff_t>(taken), all.end()};
}

void Playthrough::shot(std::string_view name) {
    const char* folder = std::getenv("WEDDING_SHOTS");
    // Screenshots are written only when the variable names a folder, so an ordinary run skips
    // them.
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    game_.saveScreenshot(fmt::format("{}/{}.png", folder, name));
}

}  // namespace wedding
