#pragma once

#include <string_view>
#include <vector>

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

    /// Takes hold of the newest sticker at a point of the parent. If there is none, nothing changes.
    bool grabAt(Point point);
    /// Null if none is.
    Sprite* held() const { return held_; }
    void release();
    void removeHeld();

private:
    Node* parent_;
    int z_;
    int nextTag_ = 1;
    std::vector<Sprite*> stickers_;
    Sprite* held_ = nullptr;
};

/// The direction from the second finger to the first, in degrees clockwise from straight up.
float fingerAngle(Point first, Point second);

/// Scales the node as the fingers' distance has changed, unless that would reach or pass a limit.
void pinch(Node* node, const Touch& first, const Touch& second, float smallest, float largest);

}  // namespace wedding
