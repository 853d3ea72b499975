/*
 * Shows two category tabs and a paged list of items, tells which of them a point hits, and changes
 * tab or page on request. A caller asks tabAt, turnAt or itemAt and passes the answer on to
 * openCategory or turnPage. One set of tiles serves both categories, so opening a category only
 * swaps the thumbnails. An item's page follows from its index, and tiles of other pages have scale
 * 0. Both panels must exist before a category is opened.
 */
#include "scenes/designers/shoes/shoe_side_panels.h"

#include "kit/scene_kit.h"

namespace wedding {
namespace {

constexpr Point kTabs[ShoeSidePanels::kCategoryCount] = {{55, 499}, {55, 313}};
constexpr Point kSlots[] = {{968, 552}, {968, 439}, {968, 326}, {968, 213}};
constexpr int kPerPage = std::size(kSlots);
constexpr Seconds kSwapTime = 0.2s;

Layer* addPanel(Node* scene, Point offset) {
    Layer* panel = scene->addChild(makeNode<Layer>(), 10);
    panel->setPosition(offset);
    return panel;
}

}  // namespace

ShoeSidePanels::Item ShoeSidePanels::addItem(Node* panel, std::string_view picture, Point position) {
    Sprite* tile = createSprite(panel, "Shoes_View2_Panel_button.png", position);
    return {tile, createSprite(tile, picture, tile->size().center())};
}

void ShoeSidePanels::createLeftPanel(Node* scene, std::string_view icons) {
    Layer* panel = addPanel(scene, {-I5_Width, 0});
    asScenery(createSprite(panel, "Shoes_View2_Panel_L.png", {60, 408}));
    for (int tab = 0; tab < kCategoryCount; ++tab)
        tabs_[tab] = asControl(addItem(panel, fmt::format(fmt::runtime(icons), tab + 1), kTabs[tab]).tile);
    tabs_[category_]->setColor(kChosenGrey);
}

void ShoeSidePanels::createRightPanel(Node* scene, int itemCount, Thumbnails thumbnails) {
    thumbnails_ = std::move(thumbnails);
    Layer* panel = addPanel(scene, {I5_Width, 20});
    asScenery(createSprite(panel, "Shoes_View2_Panel_R.png", {961, 395}));
    arrows_.next = asControl(createSprite(panel, "Shoes_Panel_Next.png", {967, 107}));
    arrows_.previous = asControl(createSprite(panel, "Shoes_Panel_Back.png", {967, 680}));
    for (Sprite* arrow : {arrows_.next, arrows_.previous}) arrow->setRotation(90);
    // Items of different pages share slots: item 5 lies on slot 5 % 4 = 1 and belongs to page 5 /
    // 4 = 1, the second.
    for (int index = 0; index < itemCount; ++index)
        items_.push_back(addItem(panel, thumbnails_(category_, index), kSlots[index % kPerPage]));
    // Until this call the tiles of all pages lie over one another at full size.
    ResetPanel();
}

std::optional<int> ShoeSidePanels::tabAt(Point point) const {
    for (int tab = 0; tab < kCategoryCount; ++tab)
        if (tab != category_ && isHit(tabs_[tab], point)) return tab;
    return std::nullopt;
}

std::optional<int> ShoeSidePanels::turnAt(Point point) const {
    // The right panel is shifted by its offset, so the screen point must be brought into its space
    // before it is compared with the arrows.
    const Point inPanel = arrows_.next->parent()->toLocal(point);
    if (isLitAt(arrows_.next, inPanel)) return +1;
    if (isLitAt(arrows_.previous, inPanel)) return -1;
    return std::nullopt;
}

std::optional<int> ShoeSidePanels::itemAt(Point point) const {
    for (int index = 0; index < std::ssize(items_); ++index)
        if (isOnPage(index) && isHit(item(index), point)) return index;
    return std::nullopt;
}

void ShoeSidePanels::openCategory(int category) {
    TapEffect(tabs_[category]);
    // The exchange stores the new category and yields the old one, so white goes to the tab that
    // is being left.
    tabs_[std::exchange(category_, category)]->setColor(kWhite);
    tabs_[category]->setColor(kChosenGrey);
    // Turns every tile white as well, so a caller that marks a chosen item must mark it again
    // afterwards.
    ResetPanel();
    for (int index = 0; index < std::ssize(items_); ++index)
        items_[index].thumbnail->setImage(thumbnails_(category, index));
}

void ShoeSidePanels::turnPage(int direction) {
    TapEffect(direction > 0 ? arrows_.next : arrows_.previous);
    const int oldPage = std::exchange(page_, page_ + direction);
    lightArrows();
    for (int index = 0; index < std::ssize(items_); ++index) {
        // Tiles on neither the old nor the new page are at scale 0 or on their way there, and are
        // left alone.
        if (!isOnPage(index) && index / kPerPage != oldPage) continue;
        item(index)->stopAllActions();
        // The wait is as long as the old page takes to shrink, because both pages use the same
        // slots.
        item(index)->run(isOnPage(index) ? sequence(wait(kSwapTime), scaleTo(1.0f, kSwapTime))
                                         : scaleTo(0.0f, kSwapTime));
    }
}

void ShoeSidePanels::ResetPanel() {
    page_ = 0;
    lightArrows();
    for (int index = 0; index < std::ssize(items_); ++index) {
        // Or a page turn that is under way would bring its page up over this one.
        item(index)->stopAllActions();
        item(index)->setScale(isOnPage(index) ? 1.0f : 0.0f);
        item(index)->setColor(kWhite);
    }
}

bool ShoeSidePanels::isOnPage(int item) const {
    return item / kPerPage == page_;
}

void ShoeSidePanels::lightArrows() {
    // An arrow is lit while the item at its end of the list is off the page. With 15 items the
    // last is 14, on page 3, where the next arrow dims. An empty list gives -1 / 4 = 0, so on page
    // 0 both are dim.
    arrows_.light(!isOnPage(0), !isOnPage(static_cast<int>(items_.size()) - 1));
}

}  // namespace wedding
