/*
 * Joins all stretches into one endless action on a hand sprite; `stretches` must not be empty,
 * because the sprite is created at the first one's start.
 */
#include "scenes/henna/zigzag_hint.h"

#include "kit/hint_animation.h"
#include "kit/sprites.h"

namespace wedding {

Sprite* zigzagHint(Node* parent, std::span<const Zigzag> stretches, int z) {
    std::vector<Action> steps;
    for (const auto& [start, times, out, back, stroke] : stretches) {
        // The moves are relative, so each stretch has to set its own start.
        steps.push_back(place(start));
        steps.push_back(repeat(sequence(moveBy(out, stroke), moveBy(back, stroke)), times));
    }
    Sprite* hand = createSprite(parent, kHintHandImage, stretches.front().start, z);
    hand->run(forever(sequence(std::move(steps))));
    return hand;
}

}  // namespace wedding
