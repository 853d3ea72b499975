/*
 * Builds the bathing bride from layered pictures and keeps track of whether she is wet. init() has
 * to run first, as it creates the eyes, foam and drops that the other methods use. The drops exist
 * from then on; wet() and wipe() only show or hide them, and isWet() asks whether one is still
 * shown.
 */
#include "scenes/salon/bath/bath_bride.h"

#include <algorithm>

#include "kit/sprites.h"

namespace wedding {
namespace {

constexpr Point kDropPoints[] = {
    {431, 668}, {419, 629}, {434, 581}, {495, 684}, {529, 645}, {552, 604}, {515, 580}, {375, 540},
    {514, 527}, {517, 463}, {517, 359}, {415, 287}, {485, 293}, {459, 233}, {433, 222}, {448, 526},
};

Seconds trickleTime() {
    return Seconds{1 + 2 * rng().unit()};
}

}  // namespace

void BathBride::init() {
    body_ = createSprite(this, "Bath_Character_2.png", {439, 328}, 2);
    createSprite(this, "Bath_Character_3.png", {474, 618}, 1);
    createSprite(this, "Bath_Character_4.png", {474, 618}, 1);
    closedEyes_ = createSprite(this, "Bath_Character_3000.png", {475, 617}, 2);
    closedEyes_->setVisible(false);
    createSprite(this, "Bath_Character_8.png", {474, 586}, 2);
    createSprite(this, "Bath_Character_5.png", {474, 632}, 2);
    createSprite(this, "Bath_Character_1.png", {475, 620}, 2);
    createSprite(this, "Bath_Character_6.png", {475, 620}, 2);
    createSprite(this, "Bath_Character_7.png", {480, 608}, 3);
    hairFoam_ = createTransparentSprite(this, "Bath_HairBubble_1.png", {480, 525}, 3);
    bodyFoam_ = createTransparentSprite(this, "BodyBubble.png", {436, 335}, 3);
    // The drops must be added before the loop below, which turns every child but the hair foam
    // into scenery.
    for (const Point point : kDropPoints) addDrop(point);
    // The soap, the shower and the towel work on her as they are carried, so a finger that lands on her starts nothing
    // and a hand may rest there. Her hair, where the waiting hand is taken up to rub it, answers at once.
    for (const auto& part : children())
        if (part.get() != hairFoam_) asScenery(part.get());
}

void BathBride::addDrop(Point point) {
    Sprite* drop = drops_.emplace_back(createTransparentSprite(this, "Waterdrop.png", point, 3));
    drop->setVisible(false);
    // These times are drawn once per drop, so the drops fall out of step. With falling 2, fading 1
    // and resting 3 seconds, a round takes 5, since the spawn lasts as long as its longer part.
    const Seconds falling = trickleTime(), fading = trickleTime(), resting = trickleTime();
    drop->run(
        forever(sequence(spawn(moveBy({0, -30}, falling), fadeOut(fading)), wait(resting), place(point), fadeIn(0s))));
}

void BathBride::StartEyeBlink() {
    closedEyes_->stopAllActions();
    closedEyes_->setVisible(false);
    closedEyes_->run(forever(sequence(wait(4s), show(), wait(0.3s), hide())));
}

void BathBride::StopEyeBlink() {
    closedEyes_->stopAllActions();
    // Once the blinking stops, her eyes stay shut until StartEyeBlink() is called.
    closedEyes_->setVisible(true);
}

void BathBride::wet(const Rect& area) {
    for (Sprite* drop : drops_)
        if (drop->boundingBox().intersects(area)) drop->setVisible(true);
}

// This is stricter than wet(): the drop's position has to lie in the area, while there an overlap
// with its box is enough.
void BathBride::wipe(const Rect& area) {
    for (Sprite* drop : drops_)
        if (area.contains(drop->position())) drop->setVisible(false);
}

bool BathBride::isWet() const {
    return std::ranges::any_of(drops_, &Sprite::isVisible);
}

}  // namespace wedding
