#pragma once

#include <array>
#include <optional>

#include "scenes/story/decoration_scene.h"

namespace wedding {

/// The entrance for the wedding photos. The left panel holds its categories, the right one the items of the current.
class PhotoClickView : public DecorationScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<PhotoClickView>(); }
    PhotoClickView() : DecorationScene(kCategoryCount, {.reportPrefix = "Selvarine", .squeeze = 1}) {}

private:
    enum Category { kGate, kCarpet, kDecoration, kFlower, kCategoryCount };
    static constexpr int kItemCount = 5;

    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    void celebrate() override;

    void addPanels();
    void makeCurrent(int category);
    void openCategory(int category);
    void choose(int item);
    void giveUp(int item);
    /// The tool burst, above the panels.
    void addParticle(Point position);

    std::array<Sprite*, kCategoryCount> thumbnails_{};
    std::array<Sprite*, kCategoryCount> results_{};
    std::array<std::optional<int>, kCategoryCount> chosen_;
    std::array<Sprite*, kItemCount> items_{};
    int current_ = kGate;
};

}  // namespace wedding
