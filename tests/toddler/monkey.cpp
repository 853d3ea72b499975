/*
 * Turns chance into touches, frame by frame. In each frame every finger takes one step: it rests,
 * lands, follows its path or lifts; then an interruption may come and the game runs on. An empty
 * path means that the finger is in the air. One generator serves the monkey and its gestures, so
 * the order of the draws is part of what a seed repeats.
 */
#include "toddler/monkey.h"

#include <algorithm>
#include <glm/common.hpp>
#include <map>

#include "playtest/inspect.h"
#include "toddler/way_back.h"

namespace toddler {
namespace {

/// As the host reports it.
Point pixelCentre(Point point) {
    return glm::floor(point) + 0.5f;
}

using Places = std::map<int, Point>;

Places placesOfNodes() {
    Places places;
    director().runningScene()->visitInDrawOrder([&](Node& node) {
        // A node that appears or goes makes two of these maps differ, just as one that moves does.
        if (node.size() != Size{}) places[node.id()] = node.position();
    });
    return places;
}

}  // namespace

void Monkey::play(Mood mood) {
    for (int id = 0; id < std::ssize(fingers_); ++id) advance(id, mood);
    interrupt(mood);
    game_.frame();
    if (oneIn(1500)) game_.engine().draw();
}

void Monkey::advance(int id, Mood mood) {
    Finger& finger = fingers_[id];
    if (finger.path.empty()) {
        // A finger beyond the mood's count still finishes its path and lifts, but does not land
        // again.
        if (id < mood.fingers && finger.restingFrames-- <= 0) land(id, mood);
    } else if (finger.next < finger.path.size()) {
        const Point to = finger.path[finger.next++];
        // The index has already moved on, so the point before is two back; land() starts it at 1.
        // A finger held still counts no events.
        events_ += to != finger.path[finger.next - 2];
        input().touchMove(id, pixelCentre(to));
    } else {
        lift(id);
    }
}

void Monkey::land(int id, Mood mood) {
    gestures_.look();
    Path path = oneIn(5) ? gestures_.trail() : Path{};
    const std::vector<Rect> exits = waysOut();
    if (mood.leaves && !exits.empty() && oneIn(6)) path = {random_.pick(exits).center()};
    const Point point = path.empty() ? gestures_.landing() : path.front();
    const auto isHit = [&](const Rect& exit) { return exit.contains(pixelCentre(point)); };
    // The finger stays in the air and tries again in the next frame.
    if (!mood.leaves && std::ranges::any_of(exits, isHit)) return;

    const Places before = placesOfNodes();
    input().touchDown(id, pixelCentre(point));
    ++events_;
    // A tool in hand shows by jumping to the finger, or by following it.
    if (path.empty() && oneIn(2)) {
        input().touchMove(id, pixelCentre(point + Point{1, 1}));
        ++events_;
    }
    if (path.empty()) path = placesOfNodes() != before ? gestures_.errand(point) : gestures_.doodle(point);
    fingers_[id] = {.path = std::move(path), .next = 1};
}

void Monkey::lift(int id) {
    // The last point sent, which may lie midway when liftFingers() cuts a path short.
    input().touchUp(id, pixelCentre(fingers_[id].path[fingers_[id].next - 1]));
    ++events_;
    fingers_[id] = {.restingFrames = random_.below(oneIn(6) ? 90 : 8)};
}

void Monkey::liftFingers() {
    for (int id = 0; id < std::ssize(fingers_); ++id)
        if (!fingers_[id].path.empty()) lift(id);
}

void Monkey::interrupt(Mood mood) {
    if (mood.leaves && oneIn(150)) {
        input().keyReleased(Key::Back);
        ++events_;
    }
    if (oneIn(1000)) {
        game_.background();
        fingers_ = {};
        game_.wait(oneIn(2) ? 0s : 1s);
        game_.foreground();
        events_ += 2;
    }
    // A slow frame, in which things fall due together.
    if (oneIn(100)) game_.engine().step(0.1s);
    // Long enough for the hints and for the lines that call a child back.
    if (oneIn(10'000)) game_.wait(20s);
}

}  // namespace toddler
