/*
 * Keeps the sprites of all pages in one list, where index / 3 is the page, and lets the pages
 * share the same slots. Scale decides what is seen: `turn` flattens the old three entries and then
 * opens the new three, while `reset` sets the scales directly. Both change `page_` and call
 * `lightArrows`, whose dimming in turn decides which arrow `tapArrows` accepts.
 */
#include "kit/paged_panel.h"

#include "engine/storage/files.h"
#include "kit/motions.h"
#include "kit/sprites.h"

namespace wedding {
namespace {

constexpr Seconds kFoldTime = 0.2s;
// Lets `isIdle` tell a fold from the other actions of an entry.
constexpr int kFoldTag = 3030;

}  // namespace

PagedPanel::PagedPanel(PanelLayout layout) : layout_(std::move(layout)) {
    // Its back is where a hand that holds the tablet may rest.
    asScenery(createSprite(this, layout_.picture, layout_.picturePosition, layout_.z));
    if (!layout_.hasArrows) return;
    arrows_.next = asControl(createSprite(this, "Panel_Next.png", layout_.nextArrow, layout_.z));
    arrows_.previous = asControl(createSprite(this, "Panel_Previous.png", layout_.previousArrow, layout_.z));
    lightArrows();
}

void PagedPanel::addEntry(std::string_view file) {
    // The layout needs at least one slot. With three, the fourth entry is back on the first.
    const Point slot = layout_.slots[slotsTaken_++ % layout_.slots.size()];
    Sprite* added = createSprite(this, files().exists(file) ? file : "", slot, layout_.z);
    // Scaling works from the bottom edge, so a fold sinks down onto the slot.
    added->setAnchor({0.5f, 0});
    // The size is still the new entry's index here, and gaps count in it.
    if (entries_.size() >= kPerPage) added->setScale(layout_.foldedScale);
    entries_.push_back(added);
}

void PagedPanel::addEntryOrGap(std::string_view file) {
    files().exists(file) ? addEntry(file) : entries_.push_back(nullptr);
}

void PagedPanel::refill(const std::vector<std::string>& pictures) {
    int filled = 0;
    // Pictures beyond the last entry are dropped, because `entry` gives null there.
    const auto fill = [&](std::string_view file) {
        if (Sprite* next = entry(filled++)) next->setImage(file);
    };
    for (const std::string& file : pictures)
        if (files().exists(file)) fill(file);
    while (filled < std::ssize(entries_)) fill("");
    unmark();
}

// The bounds check that the other methods lean on: they pass indices past the end and test for
// null.
Sprite* PagedPanel::entry(int index) const {
    return index >= 0 && index < std::ssize(entries_) ? entries_[index] : nullptr;
}

std::optional<int> PagedPanel::entryAt(Point touch) const {
    for (int index = page_ * kPerPage; index < (page_ + 1) * kPerPage; ++index)
        if (entry(index) && isHit(entry(index), touch)) return index;
    return std::nullopt;
}

std::vector<int> PagedPanel::entriesAt(Point touch) const {
    std::vector<int> hits;
    for (int index = 0; index < std::ssize(entries_); ++index)
        if (entry(index) && isHit(entry(index), touch)) hits.push_back(index);
    return hits;
}

void PagedPanel::press(int index) {
    // `turn` moves `page_` on at once, so an entry that is folding away fails this test and gets
    // no second scale action. An index of -1 passes it on page 0, as -1 / 3 is 0, and is stopped
    // by `entry`.
    const bool isOnPage = index / kPerPage == page_;
    if (isOnPage && entry(index)) TapEffect(entry(index));
}

bool PagedPanel::isIdle(int index) const {
    const Sprite* tapped = entry(index);
    // An unfolding entry has no fold tag, so it counts as busy until it is open.
    return tapped && tapped->actionCount() == (tapped->isRunningAction(kFoldTag) ? 1 : 0);
}

bool PagedPanel::tapArrows(Point touch) {
    if (!layout_.hasArrows) return false;
    // The arrows are tested in the panel's space, unlike the entries, which take the screen point.
    const bool onwards = isLitAt(arrows_.next, toLocal(touch));
    if (!onwards && !isLitAt(arrows_.previous, toLocal(touch))) return false;
    onwards ? turn(arrows_.next, 1) : turn(arrows_.previous, -1);
    return true;
}

void PagedPanel::turn(Sprite* arrow, int pages) {
    playSFX(layout_.arrowSound);
    TapEffect(arrow);
    // Stopping first keeps a fold and an unfold from pulling at the same scale when the arrows are
    // tapped quickly.
    const auto restart = [this](int index, Action action) {
        if (!entry(index)) return;
        entry(index)->stopAllActions();
        entry(index)->run(std::move(action));
    };
    for (int row = 0; row < kPerPage; ++row) {
        restart(page_ * kPerPage + row, scaleTo(Point{1, 0}, kFoldTime).tagged(kFoldTag));
        // The new entries wait out the fold, since they stand on the same slots; the whole turn
        // takes 0.4s.
        restart((page_ + pages) * kPerPage + row, sequence(wait(kFoldTime), scaleTo(1.0f, kFoldTime)));
    }
    // Only now, because the loop above reads `page_` as the old page.
    page_ += pages;
    lightArrows();
}

void PagedPanel::lightArrows() {
    if (!layout_.hasArrows) return;
    // A later page that is not full ends the list.
    bool isLast = false;
    for (int row = 0; row < kPerPage; ++row) isLast |= page_ > 0 && !entry(page_ * kPerPage + row);
    arrows_.light(page_ > 0, !isLast);
}

void PagedPanel::reset() {
    page_ = 0;
    lightArrows();
    for (int index = 0; index < std::ssize(entries_); ++index) {
        if (!entry(index)) continue;
        // A fold left running would overwrite the scale set next.
        entry(index)->stopAllActions();
        entry(index)->setScale(index < kPerPage ? Point{1, 1} : layout_.foldedScale);
    }
}

void PagedPanel::mark(int index) {
    // For an index without an entry, `entry` is null and equals no sprite here, so all turn white.
    for (Sprite* each : entries_)
        if (each) each->setColor(each == entry(index) ? kChosenGrey : kWhite);
}

bool PagedPanel::isMarked(int index) const {
    return entry(index) && entry(index)->color() == kChosenGrey;
}

}  // namespace wedding
