#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/paged_picker.h"

namespace wedding {

/// The panels of the painting and sticker steps: two tabs on the left, and the current tab's items on the right, four
/// to a page. They make no sound. Points are screen points. The tabs and the arrows are buttons, which a hand that
/// rests on them does not press; the items are what the child plays with.
class ShoeSidePanels {
public:
    static constexpr int kCategoryCount = 2;
    /// Gives the picture of an item of a category. Both count from 0.
    using Thumbnails = std::function<std::string(int category, int item)>;

    /// `icons` names the tabs' pictures, with "{}" for 1 and 2.
    void createLeftPanel(Node* scene, std::string_view icons);
    void createRightPanel(Node* scene, int itemCount, Thumbnails thumbnails);

    int category() const { return category_; }
    Sprite* item(int index) const { return items_[index].tile; }

    /// The tab at a point, unless it is the current one.
    std::optional<int> tabAt(Point point) const;
    /// +1 or -1 for an arrow at the point that leads to another page.
    std::optional<int> turnAt(Point point) const;
    /// The item at a point. Those that are leaving with their page do not count.
    std::optional<int> itemAt(Point point) const;

    /// Presses a tab and shows the first page of its items.
    void openCategory(int category);
    /// Presses an arrow; the old page shrinks away and then the new one grows.
    void turnPage(int direction);
    /// Shows the first page at once, with no item marked.
    void ResetPanel();

private:
    struct Item {
        Sprite* tile;
        Sprite* thumbnail;
    };

    static Item addItem(Node* panel, std::string_view picture, Point position);
    bool isOnPage(int item) const;
    void lightArrows();

    std::array<Sprite*, kCategoryCount> tabs_{};
    std::vector<Item> items_;
    PageArrows arrows_;
    Thumbnails thumbnails_;
    int category_ = 0;
    int page_ = 0;
};

}  // namespace wedding
