#pragma once

#include <span>

#include "kit/prelude.h"

namespace wedding {

/// One stretch of a rubbing hint: from `start`, so many times by `out` and then by `back`.
struct Zigzag {
    Point start;
    int times;
    Point out;
    Point back;
    /// The time of each move.
    Seconds stroke = 0.3s;
};

/// Adds a pointing hand that shows where to rub: it runs through the stretches in turn, for ever.
Sprite* zigzagHint(Node* parent, std::span<const Zigzag> stretches, int z);

}  // namespace wedding
