#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/paged_picker.h"
#include "kit/sounds.h"

namespace wedding {

/// Where the parts of a paged panel stand, in the panel's space.
struct PanelLayout {
    std::string_view picture;
    Point picturePosition;
    /// A panel of a single page needs none.
    bool hasArrows = true;
    Point nextArrow{0, 0};
    Point previousArrow{0, 0};
    /// The entries stand on these in turn, on the middle of their bottom edge.
    std::vector<Point> slots;
    int z = 0;
    /// The scale of the entries that wait on later pages.
    Point foldedScale{0, 0};
    std::string_view arrowSound = kTapButtonSound;
};

/// A column of pictures, three to a page, between two arrows. Turning a page folds the old three and unfolds the new.
/// Entries count from 0, and touches are screen points.
class PagedPanel : public Layer {
public:
    static constexpr int kPerPage = 3;

    explicit PagedPanel(PanelLayout layout);

    /// Puts an entry on the next slot. If its file is missing, it has no picture.
    void addEntry(std::string_view file);
    /// The same, but a missing file leaves a gap in the numbers, which takes no slot.
    void addEntryOrGap(std::string_view file);
    /// Gives the entries new pictures, none of them marked. Those whose files exist come first; the rest are blank.
    void refill(const std::vector<std::string>& pictures);
    /// Null for a gap and beyond either end.
    Sprite* entry(int index) const;
    /// The entry of the present page that the touch hits.
    std::optional<int> entryAt(Point touch) const;
    /// Every entry that the touch hits, in order: while a page turns, one that folds away is still there.
    std::vector<int> entriesAt(Point touch) const;
    /// The press bounce on a tapped entry. One that is folding away goes on folding.
    void press(int index);
    /// Whether the entry runs no action but its fold, if it is folding away.
    bool isIdle(int index) const;

    /// Turns the page if the touch hits an arrow that is lit. True if it did.
    bool tapArrows(Point touch);
    /// Shows the first page at once.
    void reset();
    int page() const { return page_; }

    /// Tints that entry grey, and no other. An index without an entry, such as -1, only takes the mark away.
    void mark(int index);
    void unmark() { mark(-1); }
    bool isMarked(int index) const;

private:
    void turn(Sprite* arrow, int pages);
    void lightArrows();

    PanelLayout layout_;
    PageArrows arrows_;
    std::vector<Sprite*> entries_;
    std::size_t slotsTaken_ = 0;
    int page_ = 0;
};

}  // namespace wedding
