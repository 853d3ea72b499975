#pragma once

#include "kit/prelude.h"

namespace wedding {

/// The hand that acts out the next step of the haldi recipe, over and over, after a delay.
class RecipeHint {
public:
    RecipeHint() = default;
    explicit RecipeHint(Node* table);

    void showSpoonful(Point spoon, Point bowl, Point pourPoint, Seconds delay);
    void showPouring(Point bowl, Seconds delay);
    void showStirring(Seconds delay);
    void dismiss();

private:
    void loop(Seconds delay, Action gesture);

    Sprite* hand_ = nullptr;
};

}  // namespace wedding
