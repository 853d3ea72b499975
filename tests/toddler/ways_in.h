#pragma once

#include <functional>
#include <set>
#include <vector>

#include "playtest/game.h"

// What lies beyond a scene's opening: the other pages of a panel, a close-up, a popup, and where taps place stickers.
namespace toddler {

using namespace engine;

/// One step on the way into a scene: a tap or a carry from a point by finger 0, or a pause, such as one for the voice
/// that a new stage begins with.
struct WayStep {
    enum class Kind { Tap, Carry, Pause };
    Kind kind;
    Point at;
    /// Where a carry goes, a move a frame: in a few moves to the middle of the screen where none are given.
    std::vector<Point> moves = {};

    bool operator==(const WayStep&) const = default;
};
/// The steps that lead from a scene as it starts to where something is played.
using Way = std::vector<WayStep>;

/// Makes the step, and waits until what it brings has settled.
void take(playtest::Game& game, const WayStep& step);
void walk(playtest::Game& game, const Way& way);
/// Finger 0 lands, goes to the other point in a few moves and lifts, and what it carried settles.
void drag(playtest::Game& game, Point from, Point to);

/// Every node of the running scene, seen or not, by its id.
std::set<int> nodesNow();
/// The topmost sprite that can be seen and was not there before, if there is one.
const Node* newPicture(const std::set<int>& before);
/// The node of the running scene with that id, if it is still there.
const Node* nodeWithId(int id);

/// A point where each tap places another sticker, and the way to it.
struct StickerSource {
    Way way;
    Point at;
};

/// Where the steps of a short walk lead.
struct Reach {
    /// The scene as it starts, and then what the steps opened that many new things showed in.
    std::vector<Way> stages;
    std::vector<StickerSource> stickers;
};

/// Walks through the scene in one visit: it taps what the scene offers and, newest first, what these taps bring, and
/// where a tap on something that the scene first offers brings nothing, carries it to the middle of the screen, then
/// to each picture that came to show where it goes, and traces the trail that lies under it.
/// `enter` starts a fresh visit and walks the way given, so that the walk goes on after a step that left the scene.
Reach explore(playtest::Game& game, const std::function<void(const Way&)>& enter);

}  // namespace toddler
