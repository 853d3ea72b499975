#pragma once

#include <array>

#include "kit/holding_finger.h"
#include "kit/scene_frame.h"
#include "scenes/henna/haldi_bowls.h"
#include "scenes/henna/recipe_hint.h"

namespace wedding {

/// The haldi recipe: four spoonfuls of gram flour and the rest of its bowl, two of turmeric and the rest of that, then
/// almond oil and milk, and nine laps of stirring.
class HaldiMaking : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<HaldiMaking>(); }
    HaldiMaking() : SceneFrame({.reportPrefix = "Mirethos"}) {}

private:
    /// What the child is to do with the present ingredient, or with the paste.
    enum class Task { Spoon, Pour, Stir, Done };
    /// The carried spoon keeps its state as its opacity.
    enum class SpoonState { Empty = 255, Loaded = 254, Pouring = 253 };

    void build() override;
    void addNavButtons();
    void layTable();
    void start();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void pickUp();

    void takeSpoon();
    void carrySpoon();
    void dipSpoon();
    void tipSpoon();
    void landSpoonful();
    void returnSpoon();
    void dropSpoon();
    SpoonState spoonState() const { return static_cast<SpoonState>(carriedSpoon_->opacity()); }
    void setSpoonState(SpoonState state) { carriedSpoon_->setOpacity(static_cast<int>(state)); }

    void takeBowl();
    void carryBowl();
    void finishBowl();
    IngredientBowl& bowl() { return bowls_[static_cast<int>(ingredient_)]; }

    void takeStirringSpoon();
    void stir();
    void finishLap();
    void finishPaste();

    /// The scene has a voice of its own, apart from `TagVocal`. Each line cuts off the one before it.
    void PlayVocal(std::string_view file);
    /// Praises one time in three.
    void Appreciation();
    void addParticle(Point position);
    /// Has the hand act out the present task.
    void ShowHint(Seconds delay = 2s);

    Sprite* background_ = nullptr;
    MixingBowl mixingBowl_;
    std::array<IngredientBowl, 4> bowls_;
    Sprite* spoon_ = nullptr;
    /// Stands in for the spoon while it fetches a powder.
    Sprite* carriedSpoon_ = nullptr;
    RecipeHint hint_;

    Task task_ = Task::Spoon;
    Ingredient ingredient_ = Ingredient::GramFlour;
    /// Whether the child holds what the task needs: the spoon, or the ingredient's bowl.
    bool holding_ = false;
    HoldingFinger carrier_;
    /// One more than the spoonfuls poured, of both powders.
    int step_ = 1;
    /// The number of the paste's picture, which each lap raises.
    int stirLap_ = 17;
    std::size_t stirIndex_ = 0;
    SoundId voice_ = 0;
};

}  // namespace wedding
