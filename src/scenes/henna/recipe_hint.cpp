/*
 * Acts out a recipe step with one reused hand sprite: each show method builds a gesture and passes
 * it to loop(), which replaces the running one. A default-constructed hint has no hand, so one
 * built on a table must take its place before any call.
 */
#include "scenes/henna/recipe_hint.h"

#include "kit/hint_animation.h"
#include "kit/scene_kit.h"

namespace wedding {

RecipeHint::RecipeHint(Node* table) : hand_(createSprite(table, kHintHandImage, kParked, 100)) {
    hand_->setAnchor({0.1f, 0.9f});
    dismiss();
}

// The tilts are relative, so the hand is set upright before each of them; otherwise every round
// would add another 180 degrees.
void RecipeHint::showSpoonful(Point spoon, Point bowl, Point pourPoint, Seconds delay) {
    Action dip = sequence(moveTo(bowl + Point{0, 60}, 1s), rotateBy(-90, 0.5s), moveBy({0, -30}, 0.3s));
    Action tip = sequence(moveTo(pourPoint, 1.2s), rotateBy(-90, 0.5s), moveBy({0, -50}, 0.5s));
    loop(delay, sequence(rotateTo(0, 0s), show(), place(spoon), std::move(dip), rotateTo(0, 0.2s), std::move(tip),
                         hide(), wait(3s)));
}

void RecipeHint::showPouring(Point bowl, Seconds delay) {
    hand_->setRotation(0);
    loop(delay, sequence(place(bowl), rotateTo(0, 0s), show(), moveTo({512, 512}, 1s), rotateTo(-90, 0.1s),
                         moveTo({512, 462}, 0.5s), hide(), wait(3s)));
}

void RecipeHint::showStirring(Seconds delay) {
    // The gesture itself sets no rotation, so a tilt left by an interrupted pour has to be cleared
    // here.
    hand_->setRotation(0);
    loop(delay, sequence(place({404, 407}), moveTo({535, 448}, 0.5s), moveTo({634, 401}, 0.5s),
                         moveTo({500, 357}, 0.5s), moveTo({404, 407}, 0.5s)));
}

void RecipeHint::dismiss() {
    dismissHint(hand_);
}

void RecipeHint::loop(Seconds delay, Action gesture) {
    dismiss();
    hand_->setVisible(true);
    // The delay stands outside the loop and holds back only the first round.
    hand_->run(sequence(wait(delay), forever(std::move(gesture))));
}

}  // namespace wedding
