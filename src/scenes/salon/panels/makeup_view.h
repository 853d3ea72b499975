#pragma once

#include <array>

#include "scenes/salon/panels/category_scene.h"

namespace wedding {

/// Makeup on a face of layered pictures, one for each category. The choices last for the whole run.
class MakeupView : public CategoryScene {
public:
    static constexpr int kCategoryCount = 7;

    static std::shared_ptr<Scene> createScene() { return Scene::holding<MakeupView>(); }
    MakeupView();

private:
    void createCharacter() override;
    void addMakeup(int category, Point position, int z);

    bool tapCategory(int category) override;
    bool tapItem(int item) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    int& choiceOf(int category) const override;

    /// Brings a category's picture into line with its stored choice.
    void showChoice(int category);
    void praiseNowAndThen();

    Layer* face_ = nullptr;
    std::array<Sprite*, kCategoryCount> makeup_{};
    HoldingFinger gaze_;
};

}  // namespace wedding
