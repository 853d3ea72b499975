#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/holding_finger.h"
#include "playtest/game.h"

// A toddler holds the tablet with a hand on the glass, and taps with the other.
namespace toddler {

/// The monkey's own fingers are numbered below this one.
inline constexpr int kRestingFinger = 3;

/// A point on no node but a backdrop, hidden ones included, so that a finger there touches nothing. None if the scene
/// leaves no room.
std::optional<engine::Point> emptySpot();
/// Something that can be seen and touched.
struct Offer {
    engine::Point middle;
    std::string file;
};

/// What the running scene offers, topmost first.
std::vector<Offer> offers();

/// A box that lies behind everything, where no tap asks for it.
bool isBackdrop(const engine::Rect& box);

/// What a finger that lands there touches in the running scene.
wedding::Ground groundAt(engine::Point point);
/// Points on pictures that can be seen, not backdrops, where a finger lands on nothing but scenery: one a picture, at
/// most that many, spread over the drawing order.
std::vector<engine::Point> scenerySpots(std::size_t most);

/// The middles of the running scene's controls on the screen, in drawing order: what it marks as controls, and the
/// buttons that lead out, on or back, or close something.
struct ControlSpots {
    /// Where a control is the topmost picture, or holds it.
    std::vector<Offer> shown;
    /// Where a control lies hidden, and a finger lands on nothing.
    std::vector<Offer> hidden;
};
ControlSpots controlSpots();

/// The topmost picture, text or character that can be seen at a point of the screen, if there is one.
const engine::Node* pictureAt(engine::Point point);
/// A point of the node's box on the screen, outside `beside`, where a finger plays: the first of its middle and of
/// points across it where the node, or something that it holds, is the topmost picture, or else where something
/// drawn over it is.
std::optional<engine::Point> spotOn(const engine::Node& node, const engine::Rect& beside = {});

/// A few of them, spread evenly from the first to the last.
template <class T>
std::vector<T> spread(const std::vector<T>& all, std::size_t most) {
    if (all.size() <= most) return all;
    std::vector<T> some;
    for (std::size_t index = 0; index < most; ++index) some.push_back(all[index * all.size() / most]);
    return some;
}

}  // namespace toddler
