#pragma once

#include <span>
#include <vector>

#include "kit/holding_finger.h"
#include "scenes/hair/decoration/decoration_panels.h"

namespace wedding {

/// The accessories that the child has put on the bride. Points are in the scene's space.
class HairStickers {
public:
    explicit HairStickers(Node* scene) : scene_(scene) {}

    bool isEmpty() const { return stickers_.empty(); }
    /// Lays the accessory of an icon, counted from 1, in the middle of the scene.
    void add(HairCategory category, int number);

    /// In delete mode every sticker shows its close button.
    bool isDeleting() const { return deleting_; }
    void setDeleting(bool deleting);
    /// Removes the sticker whose close button is at the point. True if there was one.
    bool closeAt(Point point);

    /// Whether a sticker lies at the point.
    bool liesAt(Point point) const;
    /// Takes hold of the sticker at the point that was added or let go last. True if there was one and no other
    /// finger holds a sticker: one finger holds one. Only a pin that has once been taken `asPin` can go into the hair.
    bool pickUpAt(Point point, bool asPin, const Touch& touch);
    /// For a finger that lands at a point: whether it joins the held sticker's turn and resize. One that lands on
    /// another sticker does not.
    bool join(const Touch& touch, Point point);
    /// The finger that holds the sticker moves it; with the one that has joined it, they turn and resize it.
    void follow(std::span<const Touch> fingers);
    /// Whether the finger that ends is one of the held sticker's, or nothing holds it any more.
    bool isLetGoBy(const Touch& touch);
    /// Lets go of the held sticker, if there is one.
    void release(bool inHair);

private:
    struct Sticker {
        Sprite* sprite;
        Sprite* closeButton;
        /// The number of its icon if it is a pin, otherwise 0.
        int pinNumber;

        bool goesIntoHair() const;
    };

    bool isHeldByAnother(const Touch& touch) const;
    void giveNewTag(const Sticker& sticker);
    void turnAndResize(const Touch& first, const Touch& second);

    Node* scene_;
    /// In order of their tags: the one added or let go last is at the back.
    std::vector<Sticker> stickers_;
    Sprite* held_ = nullptr;
    GestureFingers fingers_;
    int lastTag_ = 0;
    bool deleting_ = false;
    bool hasPinched_ = false;
};

}  // namespace wedding
