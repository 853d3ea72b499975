/*
 * Stacks numbered sprites on a few shared slots and shows one page of them through opacity. The
 * same opacity serves the hit test, since `isLitAt` wants 255, so `turn` needs no other
 * bookkeeping. `awayBy_` remembers the offset between `putAway` and `bringBack`, and no item can
 * be tapped while it is set.
 */
#include "kit/paged_picker.h"

#include <fmt/core.h>

#include <algorithm>

#include "kit/sprites.h"

namespace wedding {

PagedItems::PagedItems(Node* parent, std::string_view files, int count, std::span<const Point> slots, int z)
    : perPage_(static_cast<int>(slots.size())) {
    for (int index = 0; index < count; ++index)
        items_.push_back(createSprite(parent, fmt::format(fmt::runtime(files), index + 1), slots[index % perPage_], z));
    // Turns by nothing, to make the later pages transparent.
    turn(0);
}

std::vector<int> PagedItems::allAt(Point point) const {
    std::vector<int> numbers;
    if (awayBy_) return numbers;
    for (int number = 1; number <= std::ssize(items_); ++number)
        if (isLitAt(item(number), point)) numbers.push_back(number);
    return numbers;
}

std::optional<int> PagedItems::numberAt(Point point) const {
    const std::vector<int> numbers = allAt(point);
    return numbers.empty() ? std::nullopt : std::optional(numbers.front());
}

void PagedItems::turn(int pages) {
    // With 7 items in 3 slots the last page is 2, so one more turn from there stays at 2.
    page_ = std::clamp(page_ + pages, 0, lastPage());
    for (int index = 0; index < std::ssize(items_); ++index)
        items_[index]->setOpacity(index / perPage_ == page_ ? 255 : 0);
}

void PagedItems::putAway(Point offset, bool hidden) {
    // The move is relative: a second one would add up, while `bringBack` undoes a single offset.
    if (awayBy_) return;
    awayBy_ = offset;
    for (Sprite* item : items_) item->run(sequence(moveBy(offset, 0s), hidden ? hide() : show()));
}

void PagedItems::bringBack(Seconds delay, Seconds duration) {
    if (!awayBy_) return;
    for (Sprite* item : items_) item->run(sequence(show(), wait(delay), moveBy(-*awayBy_, duration)));
    // Cleared at once, so the items answer taps again before the delay and the slide are over.
    awayBy_.reset();
}

void PageArrows::follow(const PagedItems& list) const {
    light(list.page() != 0, list.page() != list.lastPage());
}

void PageArrows::light(bool hasPrevious, bool hasNext) const {
    previous->setOpacity(hasPrevious ? 255 : kDimmed);
    next->setOpacity(hasNext ? 255 : kDimmed);
}

}  // namespace wedding
