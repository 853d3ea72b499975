#pragma once

#include <array>

#include "engine/skeleton/skeleton_animation.h"
#include "scenes/story/decoration_scene.h"

namespace wedding {

/// The doli, the bride's palanquin, with four layers of decoration.
class DolliDecoration : public DecorationScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<DolliDecoration>(); }
    DolliDecoration() : DecorationScene(kCategoryCount) {}

private:
    static constexpr int kCategoryCount = 4;

    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    void celebrate() override;

    void addButtons();
    void addDoli();
    void addPanel();
    void choose(int category);
    void openSequelPopup();
    /// Queues the next round of the bride's idling.
    void RandomAnimation();

    SkeletonAnimation* bride_ = nullptr;
    std::array<Sprite*, kCategoryCount> layers_{};
    std::array<Sprite*, kCategoryCount> thumbnails_{};
};

}  // namespace wedding
