#pragma once

#include <optional>
#include <span>
#include <string>

#include "kit/paged_panel.h"

namespace wedding {

/// A panel of categories, of which the current one is marked grey. It starts on the first.
class CategoryPanel : public PagedPanel {
public:
    /// A category whose thumbnail is missing keeps its number, takes no slot and cannot be chosen. The thumbnails are
    /// buttons, which answer a tap but not a hand that rests on them.
    CategoryPanel(PanelLayout layout, std::span<const std::string> thumbnails) : PagedPanel(std::move(layout)) {
        for (const std::string& file : thumbnails) addEntryOrGap(file);
        for (int index = 0; index < std::ssize(thumbnails); ++index)
            if (Sprite* thumbnail = entry(index)) asControl(thumbnail);
        select(0);
    }

    int current() const { return current_; }
    void select(int category) {
        current_ = category;
        mark(category);
    }
    /// The category that the touch hits, unless it is the current one.
    std::optional<int> otherAt(Point touch) const {
        const std::optional<int> category = entryAt(touch);
        return category == current_ ? std::nullopt : category;
    }

private:
    int current_ = 0;
};

}  // namespace wedding
