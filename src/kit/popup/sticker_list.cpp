/*
 * Keeps placed stickers in order of age and lets one of them be held. grabAt chooses the sticker
 * and its first finger, join may add another, and release or removeHeld ends the hold. The held
 * sticker is also an entry of the list. Two free functions turn finger positions into an angle and
 * a scale.
 */
#include "kit/popup/sticker_list.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <utility>

#include "kit/sprites.h"

namespace wedding {

Sprite* StickerList::place(std::string_view file, Point position) {
    Sprite* sticker = stickers_.emplace_back(createSprite(parent_, file, position, z_));
    sticker->setTag(nextTag_++);
    return sticker;
}

bool StickerList::grabAt(Point point, const Touch& touch) {
    // One finger holds one sticker, and a second one does not take it over.
    if (held_ && fingers_.isHeld() && !fingers_.holds(touch)) return false;
    // Searches from the newest back, so the later of two overlapping stickers wins.
    const auto found = std::find_if(stickers_.rbegin(), stickers_.rend(), [point](const Sprite* sticker) {
        return answersTouch(*sticker) && sticker->contains(point);
    });
    if (found == stickers_.rend()) return false;
    // Puts the former sticker back at z_, or it would stay raised beside the new one.
    release();
    held_ = *found;
    held_->setZ(z_ + 1);
    fingers_.take(touch);
    return true;
}

bool StickerList::join(const Touch& touch, Point point) {
    // A finger on another sticker means that one, not the turn of the held one.
    const bool onAnother = std::ranges::any_of(
        stickers_, [&](const Sprite* sticker) { return sticker != held_ && sticker->contains(point); });
    return held_ && !onAnother && fingers_.join(touch, {point, held_->boundingBox()});
}

bool StickerList::releaseFor(const Touch& touch) {
    // One that lifted unheard lets go too.
    if (!fingers_.ends(touch) && fingers_.isHeld()) return false;
    release();
    return true;
}

void StickerList::release() {
    if (held_) std::exchange(held_, nullptr)->setZ(z_);
}

void StickerList::removeHeld() {
    if (!held_) return;
    std::erase(stickers_, held_);
    std::exchange(held_, nullptr)->removeFromParent();
}

float fingerAngle(Point first, Point second) {
    // With x first, the angle counts from straight up: a first finger directly to the right of the
    // second gives 90.
    return glm::degrees(std::atan2(first.x - second.x, first.y - second.y));
}

void pinch(Node* node, const Touch& first, const Touch& second, float smallest, float largest) {
    const float before = distance(first.previous, second.previous);
    if (before == 0) return;
    const float scale = node->scale().x * distance(first.location, second.location) / before;
    // At scale 1, fingers that go from 100 to 150 apart ask for 1.5. If the largest is 1.5, the
    // node stays at 1.
    if (scale > smallest && scale < largest) node->setScale(scale);
}

}  // namespace wedding
