#pragma once

#include <array>

#include "scenes/story/decoration_scene.h"
#include "scenes/story/variant_cycle.h"

namespace wedding {

/// The mandap: its canopy, chairs, kalash, floor and curtains, chosen on a panel that slides out of the way.
class WeddingHallDecoration : public DecorationScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<WeddingHallDecoration>(); }
    WeddingHallDecoration() : DecorationScene(kCategoryCount) {}

private:
    enum Category { kCanopy, kChairs, kKalash, kFloor, kCurtains, kCategoryCount };

    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    void celebrate() override;

    void addHall();
    void addPanel();
    void choose(int category);
    void slidePanel();

    Layer* panel_ = nullptr;
    Sprite* toggle_ = nullptr;
    std::array<Sprite*, kCategoryCount> items_{};
    std::array<std::vector<VariantCycle::Piece>, kCategoryCount> pieces_;
};

}  // namespace wedding
