#pragma once

#include <array>
#include <vector>

#include "kit/prelude.h"

namespace wedding {

/// Where the ornaments of one kind sparkle.
struct ShineTable {
    /// The points of ornament 1, 2 and so on, counted from its picture's lower-left corner. Later ones have none.
    std::array<std::vector<Point>, 10> points;
    /// Each sparkle takes a size between these.
    float smallest;
    float largest;
    /// Whether each use is logged.
    bool logged = false;
};

extern const ShineTable kRingShine, kBraceletShine, kToeRingShine, kAnkletShine;

/// Replaces the ornament's children with the sparkles of that number, which twinkle for ever.
void setShine(Node* ornament, const ShineTable& table, int number);

}  // namespace wedding
