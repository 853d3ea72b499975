#include "kit/holding_finger.h"

#include <algorithm>

#include "engine/input/input.h"

namespace wedding {

bool HoldingFinger::isHeld() const {
    return id_ && input().isDown(*id_);
}

const Touch* HoldingFinger::moved(std::span<const Touch> touches) const {
    for (const Touch& touch : touches) {
        if (isHolding(touch) && touch.location != touch.previous) return &touch;
    }
    return nullptr;
}

bool HoldingFinger::release(const Touch& touch) {
    if (touch.id != id_) return false;
    id_.reset();
    return true;
}

bool HoldingFinger::letsGo(const Touch& touch) {
    release(touch);
    return !isHeld();
}

const Touch& movedFinger(std::span<const Touch> touches) {
    const auto moved =
        std::ranges::find_if(touches, [](const Touch& touch) { return touch.location != touch.previous; });
    return moved == touches.end() ? touches.front() : *moved;
}

}  // namespace wedding
