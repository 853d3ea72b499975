#pragma once

#include "kit/sprites.h"

namespace wedding {

/// A pin that stays in the hair and belongs to its style.
struct PlacedPin {
    Point position;
    float rotation = 0;
};

/// Adds the pin's picture to the scene, above the hair.
inline Sprite* addPlacedPin(Node* scene, const PlacedPin& pin) {
    constexpr int kZ = 10;
    Sprite* sprite = createSprite(scene, "HS_Pin5.png", pin.position, kZ);
    sprite->setScale(1.2f);
    sprite->setRotation(pin.rotation);
    return sprite;
}

}  // namespace wedding
