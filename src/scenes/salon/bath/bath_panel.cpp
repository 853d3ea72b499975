/*
 * Fills the cabinet with item sprites from a constant table and stores each by row and column, so
 * that the bath can find, hide or dim it later.
 */
#include "scenes/salon/bath/bath_panel.h"

#include <optional>

#include "kit/scene_kit.h"

namespace wedding {
namespace {

struct Shelf {
    std::string_view name;
    Point positions[BathPanel::kColumns];
    /// How far above an item's lower edge its shadow lies.
    std::optional<float> shadowY;
};

// Rows stand in the order of BathPanel::Row, since init() uses one index for both this table and
// items_.
constexpr Shelf kShelves[BathPanel::kRows] = {
    {"Shampoo", {{984, 678}, {917, 678}, {843, 676}}, 5},
    {"Soap", {{988, 477}, {908, 477}, {835, 477}}, 10},
    {"Flower", {{988, 335}, {916, 335}, {835, 335}}, 15},
    {"Cream", {{988, 188}, {913, 188}, {835, 188}}, std::nullopt},
};

}  // namespace

void BathPanel::init() {
    setX(1.05f * I5_Width);
    asScenery(createSprite(this, "Bath_Panel.png", {908, 439}));
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const auto& [name, positions, shadowY] = kShelves[row];
            Sprite* item = createSprite(this, fmt::format("Bath_{}_{}.png", name, column + 1), positions[column]);
            // As the item's child, the shadow goes where the item goes; half the width centres it.
            if (shadowY) asScenery(createSprite(item, "Bath_Shadow.png", {item->size().width / 2, *shadowY}, -1));
            items_[row][column] = item;
        }
    }
}

}  // namespace wedding
