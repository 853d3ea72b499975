#pragma once

#include <functional>

#include "kit/prelude.h"

namespace wedding {

/// What goes into the haldi paste, in the recipe's order.
enum class Ingredient { GramFlour, Turmeric, AlmondOil, Milk };

/// The big bowl in the middle of the table.
class MixingBowl {
public:
    static constexpr Point kPosition{507, 364};

    MixingBowl() = default;
    explicit MixingBowl(Node* table);

    /// The paste's pictures are numbered from 2, the first spoonful, to 26, when it is smooth.
    void showPaste(int picture);
    void showPasteAfter(Seconds delay, int picture);
    void playPaste(int first, int last);

private:
    Sprite* paste_ = nullptr;
};

/// The bowl of one ingredient, which the child drags over the mixing bowl, where it empties itself.
class IngredientBowl {
public:
    IngredientBowl() = default;
    IngredientBowl(Node* table, Ingredient ingredient);

    Point home() const;
    /// A bowl that is on the move cannot be taken.
    bool canBeTakenAt(Point finger) const { return body_->contains(finger) && !body_->isBusy(); }
    bool isOverMixingBowl() const;
    /// The higher the picture's number, the less is left. A full bowl shows 3.
    void showContents(int picture);

    void take(Point finger);
    void carry(Point finger);
    void putBack();
    /// Tips everything into the mixing bowl, and calls `done` when it is home again.
    void pour(MixingBowl& mixingBowl, std::function<void()> done);

private:
    Node* addStream(Node* table) const;
    void startPouring(MixingBowl& mixingBowl);
    void runOut();

    Ingredient ingredient_{};
    Sprite* body_ = nullptr;
    Sprite* contents_ = nullptr;
    Sprite* shadow_ = nullptr;
    Node* stream_ = nullptr;
};

}  // namespace wedding
