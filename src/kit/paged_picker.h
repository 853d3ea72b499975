#pragma once

#include <optional>
#include <span>
#include <vector>

#include "kit/prelude.h"
#include "kit/sprites.h"

// Lists with more items than slots, and the arrows that page them. Points are in the space of the items' parent.
namespace wedding {

/// Whether the node is at full opacity, a touch may reach it and its box holds the point.
inline bool isLitAt(const Node* node, Point point) {
    return node->opacity() == 255 && answersTouch(*node) && node->contains(point);
}

/// Pictures that take turns in a few slots: those of the present page are opaque, the others transparent.
class PagedItems {
public:
    PagedItems() = default;
    /// Adds the pictures of `files`, whose "{}" stands for 1 to `count`, and shows the first page.
    PagedItems(Node* parent, std::string_view files, int count, std::span<const Point> slots, int z);

    const std::vector<Sprite*>& items() const { return items_; }
    /// The item of that number, counted from 1 like its file.
    Sprite* item(int number) const { return items_[number - 1]; }
    /// The numbers of the items that can be tapped at a point, lowest first.
    std::vector<int> allAt(Point point) const;
    /// The first of them.
    std::optional<int> numberAt(Point point) const;

    /// Pages count from 0.
    int page() const { return page_; }
    int lastPage() const { return (static_cast<int>(items_.size()) - 1) / perPage_; }
    /// Turns that many pages on, or back if negative, and stops at either end.
    void turn(int pages);

    /// Moves the items aside at the next action step, unless they are aside already. They keep their page.
    void putAway(Point offset, bool hidden);
    /// Undoes that, taking some time if asked to.
    void bringBack(Seconds delay = 0s, Seconds duration = 0s);

private:
    std::vector<Sprite*> items_;
    int perPage_ = 1;
    int page_ = 0;
    std::optional<Point> awayBy_;
};

/// The two arrows of a paged list. One that leads nowhere is dimmed, and takes no taps.
struct PageArrows {
    static constexpr int kDimmed = 150;

    Sprite* previous = nullptr;
    Sprite* next = nullptr;

    /// Lights and dims them to suit the list's page.
    void follow(const PagedItems& list) const;
    /// The same for a list that keeps its pages itself.
    void light(bool hasPrevious, bool hasNext) const;
};

}  // namespace wedding
