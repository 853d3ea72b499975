#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/holding_finger.h"
#include "kit/prelude.h"

namespace wedding {

/// The stickers placed on a layer, of which a finger may hold one.
class StickerList {
public:
    /// They lie at `z` in the parent, and the held one just above.
    StickerList(Node* parent, int z) : parent_(parent), z_(z) {}

    /// Stickers are tagged from 1 in the order of placing.
    Sprite* place(std::string_view file, Point position);
    /// Oldest first.
    const std::vector<Sprite*>& all() const { return stickers_; }

    /// Takes hold of the newest sticker at a point of the parent for the finger. If there is none, nothing changes.
    bool grabAt(Point point, const Touch& touch);
    /// For a finger that lands at a point of the parent: whether it joins the held sticker's turn and pinch.
    bool join(const Touch& touch, Point point);
    /// Null if none is.
    Sprite* held() const { return held_; }
    /// For an all-at-once move: the finger that holds the sticker, and the one that has joined it.
    std::pair<const Touch*, const Touch*> fingers(std::span<const Touch> touches) const {
        return fingers_.among(touches);
    }
    /// For a touch that ends: lets go if it was one of the held sticker's fingers, and says whether it was.
    bool releaseFor(const Touch& touch);
    void release();
    void removeHeld();

private:
    Node* parent_;
    int z_;
    int nextTag_ = 1;
    std::vector<Sprite*> stickers_;
    Sprite* held_ = nullptr;
    GestureFingers fingers_;
};

/// The direction from the second finger to the first, in degrees clockwise from straight up.
float fingerAngle(Point first, Point second);

/// Scales the node as the fingers' distance has changed, unless that would reach or pass a limit.
void pinch(Node* node, const Touch& first, const Touch& second, float smallest, float largest);

}  // namespace wedding
