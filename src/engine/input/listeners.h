#pragma once

#include <functional>
#include <span>

#include "engine/geometry.h"

namespace engine {

/// One finger. Its points are screen points in the design space.
struct Touch {
    int id = 0;
    Point location{0, 0};
    Point previous{0, 0};
};

/// Takes touches one at a time. Handlers may be left empty.
struct TouchListener {
    /// Returns whether it claims the finger; only a claimed finger's moves and end follow.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    bool enabled = true;
    /// Keeps the fingers that it claims from every listener below.
    bool swallows = false;
};

/// Takes all touches at once, after the one-by-one listeners. A move lists every finger that is down, in order of
/// landing; a beginning and an end list only the finger concerned.
struct MultiTouchListener {
    std::function<void(std::span<const Touch>)> onBegan;
    std::function<void(std::span<const Touch>)> onMoved;
    std::function<void(std::span<const Touch>)> onEnded;
    bool enabled = true;
};

enum class Key { Other = 0, Back = 6 };

struct KeyListener {
    std::function<void(Key)> onReleased;
    bool enabled = true;
};

}  // namespace engine
