#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// How a value gets from one key to the next.
struct Curve {
    enum class Kind { Straight, Stepped, Bezier };

    Kind kind = Kind::Straight;
    /// The handles of a Bézier curve from (0, 0) to (1, 1); their x lies between 0 and 1.
    Point first{0, 0};
    Point second{1, 1};

    /// The share of the way that is done at a share of the time.
    float at(float share) const;
};

/// The values that one property of a bone or a slot takes during an animation.
template <class Value>
struct Timeline {
    struct Key {
        float time;
        Value value;
        /// The way to the next key.
        Curve curve;
    };

    /// The index of the bone or the slot.
    int target = 0;
    /// In order of time.
    std::vector<Key> keys;

    /// Nothing before the first key, and the last key's value after the last. Whole numbers change in steps.
    std::optional<Value> at(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return std::nullopt;
        const Key& key = *(next - 1);
        if constexpr (!std::is_integral_v<Value>) {
            if (next != keys.end())
                return key.value +
                       (next->value - key.value) * key.curve.at((time - key.time) / (next->time - key.time));
        }
        return key.value;
    }
};

}  // namespace engine
