#pragma once

#include <optional>
#include <string>
#include <vector>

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

}  // namespace toddler
