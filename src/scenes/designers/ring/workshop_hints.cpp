/*
 * Shows the child what to do next, with arrows and hands that are made once and parked until
 * needed. `setIndication` first resets them all, then sends out those for the new hint, so two
 * hints never overlap. For damages it asks the ring view which ones are still visible and gives
 * each of those an arrow.
 */
#include "scenes/designers/ring/workshop_hints.h"

#include "kit/hint_animation.h"
#include "kit/motions.h"
#include "kit/sprites.h"

namespace wedding {
namespace {

constexpr int kHintZ = 9;
constexpr float kArrowTilt = 40;
/// A damage that is fainter than this needs no arrow.
constexpr int kFaint = 10;

Action bobbing() {
    // The two moves cancel out, so the arrow does not drift however long it bobs. The four moves
    // of `rubbing` add up to zero in the same way.
    return forever(sequence(moveBy({20, 20}, 0.3s), moveBy({-20, -20}, 0.3s)));
}

Action rubbing() {
    return forever(
        sequence(moveBy({-5, 15}, 0.3s), moveBy({5, 5}, 0.3s), moveBy({5, -5}, 0.3s), moveBy({-5, -15}, 0.3s)));
}

}  // namespace

WorkshopHints::WorkshopHints(Node* scene, const RingView& view) : view_(view) {
    for (int pair = 0; pair < kPairs; ++pair) {
        arrows_[pair] = createSprite(scene, "Common_hint_Arrow.png", kParked, kHintZ);
        arrows_[pair]->setAnchor({0.5f, 0});
        hands_[pair] = createSprite(scene, kHintHandImage, kParked, kHintZ);
        hands_[pair]->setAnchor({0, 1});
    }
}

void WorkshopHints::setIndication(Kind kind) {
    reset();
    // The ring is zoomed while a damage is mended, and these positions allow for that.
    switch (kind) {
        case Kind::None: return;
        case Kind::FetchRing: return showDrag();
        case Kind::DropRing: return pointAt({561.92f, 541.74f});
        case Kind::Towel:
            return pointAtDamages(Damage::Dirt,
                                  {{393.13f, 394.95f}, {448.07f, 509.79f}, {561.92f, 538.76f}, {715.76f, 475.85f}});
        case Kind::Hammer:
            return pointAtDamages(Damage::Dent, {{417.12f, 452.87f}, {526.99f, 549.76f}, {744.75f, 427.9f}});
        case Kind::Torch:
            return pointAtDamages(Damage::Crack,
                                  {{407.14f, 422.92f}, {763.74f, 358.98f}, {486.04f, 532.77f}, {653.83f, 528.8f}});
        case Kind::Diamond: return pointAt({557.93f, 309.12f});
        case Kind::Spray: return pointAt({568.91f, 541.74f});
    }
}

void WorkshopHints::reset() {
    for (Sprite* arrow : arrows_) {
        // The loops run for ever and would go on moving a parked arrow.
        arrow->stopAllActions();
        arrow->setRotation(kArrowTilt);
        park(arrow);
    }
    for (Sprite* hand : hands_) {
        hand->stopAllActions();
        // The drag hint may be cut short in the middle of a fade, which would leave the hand
        // faint.
        hand->setOpacity(255);
        park(hand);
    }
}

void WorkshopHints::showDrag() {
    // The instant fade hides the hand at its starting place before it fades in, so the jump back
    // from the end of the drag is not seen.
    hands_.front()->run(
        forever(sequence(place({98, 612}), fadeOut(0s), fadeIn(0.1s), moveTo({485, 594}, 1s), fadeOut(0.1s))));
}

void WorkshopHints::pointAt(Point position) {
    arrows_.front()->setPosition(position);
    arrows_.front()->run(bobbing());
}

// `positions` needs an entry for each damage of the kind, in the order of `RingView::damages`,
// since the index is not checked.
void WorkshopHints::pointAtDamages(Damage kind, std::initializer_list<Point> positions) {
    const auto damages = view_.damages(kind);
    for (std::size_t index = 0; index < damages.size(); ++index) {
        // A skipped damage leaves its own arrow parked and the others keep their places: with the
        // second spot gone, arrows 0, 2 and 3 are shown.
        if (damages[index]->opacity() <= kFaint) continue;
        Action appear = sequence(wait(0.2s), place(std::data(positions)[index]));
        // For dirt the rubbing starts at once, beside the 0.2 s wait. The other arrows begin to
        // bob when they are in place.
        arrows_[index]->run(kind == Damage::Dirt ? spawn(std::move(appear), rubbing())
                                                 : sequence(std::move(appear), bobbing()));
    }
}

}  // namespace wedding
