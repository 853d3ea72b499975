#pragma once

#include <array>
#include <optional>

#include "engine/scene/clipping_node.h"
#include "kit/paint/shoe_painter.h"
#include "scenes/designers/shoes/shoe_parts.h"
#include "scenes/designers/shoes/shoe_side_panels.h"

namespace wedding {

/// The second shoe step: the child picks a region of the shoe by its number and paints it with a finger.
class ShoesDesigner2 : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<ShoesDesigner2>(); }
    ShoesDesigner2() : SceneFrame(kShoeStepTraits) {}

private:
    /// The regions are the parts, and after them the body.
    static constexpr int kBody = kShoePartCount;

    struct Region {
        /// Hidden if the part is not on the shoe.
        Sprite* shape = nullptr;
        Sprite* outline = nullptr;
        ClippingNode* clip = nullptr;
        ZoSpriteFloodFill* painter = nullptr;
        Node* label = nullptr;
    };

    void build() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;

    void addButtons();
    /// `name` is what the files of the shape and the outline have in common.
    Region addRegion(std::string_view name, ShoePlace place);
    void addPart(int part);
    void addPainters();
    void numberRegions();

    bool tapPanels(Point point);
    void openCategory(int category);
    void choose(int item);
    void selectRegion(int region);
    /// Loads the current region's painter with the current category's choice, if there is one.
    void applyChoice();
    /// Returns the picture, even if it could not be saved.
    std::shared_ptr<Texture> saveShoe() const;

    std::array<Region, kBody + 1> regions_;
    int currentRegion_ = kBody;
    ShoeSidePanels panels_;
    /// The first colour is on the brush from the start, though its item is not marked.
    std::array<std::optional<int>, ShoeSidePanels::kCategoryCount> selection_{0, std::nullopt};
};

}  // namespace wedding
