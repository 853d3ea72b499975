#pragma once

#include <optional>
#include <span>

#include "kit/prelude.h"

namespace wedding {

/// The finger that holds something, a tool or a sticker, so that the other fingers on the glass neither take it, move
/// it nor let it go. A finger whose lift went unheard, because a listener was off, holds nothing.
class HoldingFinger {
public:
    void take(const Touch& touch) { id_ = touch.id; }
    /// For a touch that lands while the scene still has something in hand: it takes it only if no finger that is down
    /// holds it, because its own lifted unheard or because the scene keeps it after a lift.
    void takeIfFree(const Touch& touch) {
        if (!isHeld()) take(touch);
    }
    /// Whether a finger that is still down holds it.
    bool isHeld() const;
    bool isHolding(const Touch& touch) const { return isHeld() && touch.id == id_; }
    /// For an all-at-once move: the holding finger, if it is the one that moved.
    const Touch* moved(std::span<const Touch> touches) const;
    /// For a touch that ends: whether it was the holding finger, which now holds nothing.
    bool release(const Touch& touch);
    /// For a touch that ends: whether nothing is held any more, because this was the holding finger or because that
    /// one lifted unheard.
    bool letsGo(const Touch& touch);

private:
    std::optional<int> id_;
};

/// For an all-at-once move, which lists every finger on the glass: the one that moved. The others stayed where they
/// were, as a resting hand does.
const Touch& movedFinger(std::span<const Touch> touches);

}  // namespace wedding
