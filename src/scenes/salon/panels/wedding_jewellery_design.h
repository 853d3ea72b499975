#pragma once

#include "scenes/salon/panels/wardrobe_scene.h"

namespace wedding {

/// Five kinds of jewellery for the bride's portrait.
class WeddingJewelleryDesign : public WardrobeScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<WeddingJewelleryDesign>(); }
    WeddingJewelleryDesign();

private:
    void build() override;
    void createCharacter() override;
    void RandomAnimation() override;

    bool tapCategory(int category) override;
    bool tapItem(int item) override;
    int& choiceOf(int category) const override;

    /// Stores the choice and shows it in place of the category's other pieces. Item 0 is none.
    void wear(int category, int item);
};

}  // namespace wedding
