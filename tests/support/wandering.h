#pragma once

#include <array>

#include "engine/geometry.h"

namespace engine {

/// How a hand that holds the tablet drifts on the glass, from where it landed: a point or two a frame, never more than
/// 4 points away, and back.
inline constexpr std::array<Point, 8> kWandering{{{1, 0}, {2, 1}, {3, 1}, {4, 0}, {3, -1}, {2, -2}, {1, -1}, {0, 0}}};

}  // namespace engine
