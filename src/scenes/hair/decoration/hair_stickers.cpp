/*
 * Keeps the accessories laid on the bride and lets fingers move, turn, resize and delete them.
 * pickUpAt() sets held_ and the holding finger, join() can add a second one, follow() applies
 * their moves and release() ends the hold. The vector runs from the oldest tag to the newest, and
 * the searches for a sticker to take or close start at its back. held_ must be null or point to a
 * sprite in stickers_.
 */
#include "scenes/hair/decoration/hair_stickers.h"

#include <algorithm>

#include "kit/custom_actions.h"
#include "kit/popup/sticker_list.h"
#include "kit/scene_kit.h"

namespace wedding {
namespace {

/// How the stickers' files begin, for each category. The colours have none, so theirs is never read.
constexpr std::array<std::string_view, kHairCategories> Create_Clip_Art{"Deoration_Cake_", "HS_GJUse", "HS_CPUse",
                                                                        "HS_JLUse"};

constexpr Point kNewPosition{500, 336};
constexpr int kNewZ = 10, kHandledZ = 12;
constexpr float kSmallest = 0.5f, kLargest = 1.2f;
/// The opacity of a sticker that has been picked up while the pins were on offer.
constexpr int kPinMark = 254;

constexpr int kNewCloseZ = 10, kHandledCloseZ = 6;
constexpr int kCloseTagOffset = 100000;
constexpr float kCloseScale = 2;

bool covers(const Sprite* sticker, Point point) {
    return answersTouch(*sticker) && sticker->contains(point);
}

std::string looseImage(HairCategory category, int number) {
    return fmt::format("{}{}.png", Create_Clip_Art[category], number);
}

}  // namespace

// Nothing here takes the mark away, so a pin marked once stays fit for the hair. Other accessories
// can carry the mark too, but their pinNumber of 0 keeps them out.
bool HairStickers::Sticker::goesIntoHair() const {
    return pinNumber != 0 && sprite->opacity() == kPinMark;
}

void HairStickers::add(HairCategory category, int number) {
    Sprite* sprite = createSprite(scene_, looseImage(category, number), kNewPosition, kNewZ);
    Sprite* closeButton = createSprite(sprite, "close.png", sprite->size().corner(), kNewCloseZ);
    closeButton->setScale(0);
    stickers_.push_back({sprite, closeButton, category == kHairPins ? number : 0});
    giveNewTag(stickers_.back());
}

void HairStickers::giveNewTag(const Sticker& sticker) {
    sticker.sprite->setTag(++lastTag_);
    sticker.closeButton->setTag(lastTag_ + kCloseTagOffset);
}

void HairStickers::setDeleting(bool deleting) {
    deleting_ = deleting;
    for (const Sticker& sticker : stickers_) sticker.closeButton->setScale(deleting ? kCloseScale : 0);
}

bool HairStickers::closeAt(Point point) {
    const auto found = std::find_if(stickers_.rbegin(), stickers_.rend(), [point](const Sticker& sticker) {
        // The button is a child of the sticker, so the point is first taken back through the
        // sticker's move, turn and scale into the space the button lies in.
        return answersTouch(*sticker.closeButton) &&
               sticker.closeButton->contains(untransformPoint(sticker.sprite->transform(), point));
    });
    if (found == stickers_.rend()) return false;

    TapSound();
    // Must happen before the sticker goes, or held_ would point to a sprite that release() can no
    // longer find.
    if (held_ == found->sprite) held_ = nullptr;
    found->sprite->removeFromParent();
    // base() of a reverse iterator is one place further on: for the sticker at index 2 it gives
    // index 3, and prev() leads back to 2.
    stickers_.erase(std::prev(found.base()));
    TapSound();
    return true;
}

bool HairStickers::isHeldByAnother(const Touch& touch) const {
    return held_ && fingers_.isHeld() && !fingers_.holds(touch);
}

bool HairStickers::liesAt(Point point) const {
    return std::ranges::any_of(stickers_, [point](const Sticker& sticker) { return covers(sticker.sprite, point); });
}

bool HairStickers::pickUpAt(Point point, bool asPin, const Touch& touch) {
    // One finger holds one sticker, and another finger does not take it over.
    if (isHeldByAnother(touch)) return false;
    const auto found = std::find_if(stickers_.rbegin(), stickers_.rend(),
                                    [point](const Sticker& sticker) { return covers(sticker.sprite, point); });
    if (found == stickers_.rend()) return false;

    held_ = found->sprite;
    fingers_.take(touch);
    // Marked before the test below, so that the first pick-up as a pin already counts. The loose
    // picture then replaces the one the pin may have worn in the hair.
    if (asPin) held_->setOpacity(kPinMark);
    if (found->goesIntoHair()) held_->run(ZoImageChange::create(looseImage(kHairPins, found->pinNumber)));
    held_->setZ(kHandledZ);
    return true;
}

bool HairStickers::join(const Touch& touch, Point point) {
    // A finger on another sticker means that one, not the turn of the held one.
    const bool onAnother = std::ranges::any_of(
        stickers_, [&](const Sticker& sticker) { return sticker.sprite != held_ && covers(sticker.sprite, point); });
    return held_ && !onAnother && fingers_.join(touch, {point, held_->boundingBox()});
}

void HairStickers::follow(std::span<const Touch> fingers) {
    if (!held_) return;
    const auto [first, second] = fingers_.among(fingers);
    if (first && second) return turnAndResize(*first, *second);
    if (first) held_->setPosition(held_->position() + first->location - first->previous);
}

bool HairStickers::isLetGoBy(const Touch& touch) {
    return fingers_.ends(touch) || !fingers_.isHeld();
}

void HairStickers::turnAndResize(const Touch& first, const Touch& second) {
    // The angle is that of the line between the fingers, not a change since the last move. One
    // flag serves all stickers, so only the very first two-finger move leaves the rotation alone.
    if (!firstTime(hasPinched_)) held_->setRotation(fingerAngle(first.location, second.location));
    pinch(held_, first, second, kSmallest, kLargest);
}

void HairStickers::release(bool inHair) {
    if (!held_) return;
    const auto found = std::ranges::find(stickers_, std::exchange(held_, nullptr), &Sticker::sprite);
    // Releasing b from a, b, c, d gives a, c, d, b. The fresh tag given below then keeps the
    // vector and the tags in the same order.
    std::rotate(found, std::next(found), stickers_.end());

    const Sticker& sticker = stickers_.back();
    if (inHair && sticker.goesIntoHair())
        sticker.sprite->run(ZoImageChange::create(fmt::format("HS_CPUse_{}.png", sticker.pinNumber)));
    giveNewTag(sticker);
    sticker.closeButton->setZ(kHandledCloseZ);
}

}  // namespace wedding
