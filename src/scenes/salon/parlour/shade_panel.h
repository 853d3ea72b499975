#pragma once

#include <array>
#include <vector>

#include "kit/paged_picker.h"
#include "kit/screen_class.h"

namespace wedding {

/// The salon's tools and its shades take turns on a panel of this picture, at this place.
inline constexpr std::string_view kSalonPanelImage = "Common_Panel.png";
inline constexpr float kSalonPanelMargin = 1.1f * I5_Width;
inline constexpr Point kSalonPanelPosition{80 - kSalonPanelMargin, 430};
/// How far to the left the panel that is not in use waits.
inline constexpr float kSalonPanelAway = 1500;
inline constexpr std::string_view kCheckImage = "CheckList_right.png";

/// The ten shades of blusher, five to a page, with their page arrows and the check that ends the choice.
class ShadePanel {
public:
    static constexpr int kShades = 10;

    /// Adds it out of sight.
    void createBlushPanel(Node* salon);

    /// All that slides in and out together.
    const std::vector<Node*>& nodes() const { return nodes_; }
    /// Shades count from 1.
    Sprite* shade(int number) const { return shades_[number - 1]; }
    Sprite* check() const { return check_; }
    const PageArrows& arrows() const { return arrows_; }

    bool isChosen(int number) const;
    /// Has that shade pulse, and no other.
    void choose(int number);
    /// Pages count from 0. The old shades shrink away while the new ones grow.
    void turnTo(int page);

private:
    Sprite* add(Node* salon, std::string_view file, float x, float y);

    std::vector<Node*> nodes_;
    std::array<Sprite*, kShades> shades_{};
    PageArrows arrows_;
    Sprite* check_ = nullptr;
};

}  // namespace wedding
