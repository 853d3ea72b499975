#pragma once

#include <array>

#include "scenes/salon/panels/wardrobe_scene.h"

namespace wedding {

/// A dress and six kinds of ornament for the standing bride. Each category has an item panel of its own, which slides
/// in from the right.
class WeddingDressup : public WardrobeScene {
public:
    static constexpr int kCategoryCount = 7;

    static std::shared_ptr<Scene> createScene() { return Scene::holding<WeddingDressup>(); }
    WeddingDressup();

private:
    void createCharacter() override;
    void wearStartLook();
    void createRightPanel() override;
    void RandomAnimation() override;

    bool tapCategory(int category) override;
    bool tapItem(int item) override;
    int& choiceOf(int category) const override;

    /// Dresses count from 1; dress 0 is the plain one in which she comes.
    void wearDress(int dress);
    void takeOffDress(int dress);
    /// Item 0 is none.
    void wearOrnament(int category, int item);

    std::array<PagedPanel*, kCategoryCount> subPanels_{};
};

}  // namespace wedding
