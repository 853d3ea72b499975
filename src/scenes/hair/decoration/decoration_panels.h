#pragma once

#include <array>
#include <optional>
#include <vector>

#include "kit/paged_picker.h"

namespace wedding {

/// The hair decoration's categories, in the order of their buttons.
enum HairCategory { kHairColors, kHairFlowers, kHairPins, kHairJewels, kHairCategories };

/// The two panels that take turns at the left edge: the categories, and a page of the chosen one's items.
/// Touches are screen points.
class DecorationPanels {
public:
    /// Adds both to the scene, and slides the categories in.
    explicit DecorationPanels(Node* scene);

    /// The hair colours, until another is chosen.
    HairCategory category() const { return category_; }

    /// Collapses or expands the categories if the touch is on their tab.
    void tapCategoryTab(Point touch);
    /// Opens the category whose button the touch is on. True if there was one.
    bool tapCategory(Point touch);
    /// Goes back to the categories if the touch is on the items' tab.
    void tapItemTab(Point touch);
    /// Turns the page if the touch is on a lit arrow. True if it is on an arrow at all.
    bool tapArrow(Point touch);
    /// Presses the icon that the touch is on, and returns its number, counted from 1.
    std::optional<int> tapIcon(Point touch);

    /// Shows the page of the present category that begins at the page start.
    void Work_Next_Prv();

private:
    /// A layer that slides, with a tab on its side.
    struct Panel {
        Layer* layer;
        Sprite* tab;
    };

    static Panel addPanel(Node* scene);
    void addIcons();

    /// The categories rest for a second after every slide, and most taps wait for that.
    bool isSettled() const { return !categories_.layer->isBusy(); }
    void slideCategories(float x, Action onArrival = wait(0s)) const;
    void showItems(bool shown);
    void open(HairCategory category);

    void turnPage(Sprite* arrow, int pages);
    void showPage();
    int pageEnd() const;

    Panel categories_;
    Panel items_;
    std::array<Sprite*, kHairCategories> buttons_{};
    std::array<std::vector<Sprite*>, kHairCategories> icons_;
    PageArrows arrows_;

    HairCategory category_ = kHairColors;
    int pageStart_ = 0;
    bool itemsShown_ = false;
    bool collapsed_ = false;
};

}  // namespace wedding
