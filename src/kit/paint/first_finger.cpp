/*
 * Keeps one finger's id and checks begin, move and end events against it.
 */
#include "kit/paint/first_finger.h"

#include "engine/input/input.h"

namespace wedding {

bool FirstFinger::begin(const Touch& touch) {
    // A remembered finger that is no longer down gives way here, so a missed end cannot shut out
    // the next one.
    if (id_ && *id_ != touch.id && input().isDown(*id_)) return false;
    id_ = touch.id;
    return true;
}

const Touch* FirstFinger::moved(std::span<const Touch> touches) const {
    for (const Touch& touch : touches) {
        if (touch.id == id_ && touch.location != touch.previous) return &touch;
    }
    return nullptr;
}

bool FirstFinger::end(const Touch& touch) {
    if (touch.id != id_) return false;
    id_.reset();
    return true;
}

}  // namespace wedding
