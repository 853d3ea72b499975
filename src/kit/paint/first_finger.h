#pragma once

#include <optional>
#include <span>

#include "kit/prelude.h"

namespace wedding {

/// Follows the first finger that lands, and no other until it lifts. It needs no word of the lift, so a listener may be
/// off at that moment, or may have turned the touch down.
class FirstFinger {
public:
    /// For a touch that begins: whether it is the one to follow.
    bool begin(const Touch& touch);
    /// For an all-at-once move: the followed finger, if it is the one that has moved.
    const Touch* moved(std::span<const Touch> touches) const;
    /// For a touch that ends: whether it was the followed one.
    bool end(const Touch& touch);

private:
    std::optional<int> id_;
};

}  // namespace wedding
