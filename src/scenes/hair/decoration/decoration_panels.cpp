/*
 * Runs two sliding panels at the left edge, one with the category buttons and one with a page of
 * up to four icons. Choosing a category sends the first panel away and brings in the second, whose
 * tab reverses this. Every icon is created at the start and shown or hidden by its scale, while
 * pageStart_ and category_ say which ones are on the page. The categories' layer also serves as
 * the clock for both panels: while it is busy, taps on tabs and icons are ignored.
 */
#include "scenes/hair/decoration/decoration_panels.h"

#include <algorithm>

#include "kit/scene_kit.h"
#include "scenes/hair/hair_scene.h"

namespace wedding {
namespace {

/// For each category: how many icons it has, and how their files begin.
constexpr std::array<int, kHairCategories> all_Itme_count{10, 20, 20, 20};
// Joined with a number from 1 up, so the seventh flower is HS_GJ7.png. Both arrays follow the
// order of HairCategory.
constexpr std::array<std::string_view, kHairCategories> All_Itme_Fist_Word{"HS_CB", "HS_GJ", "HS_CP", "HS_JL"};

constexpr std::string_view kTabImage = "Panle_Side_Btn.png";
constexpr std::string_view kCollapsedTabImage = "Panle_Side_Btn1.png";

constexpr float kInViewX = 0, kCollapsedX = -155, kAwayX = -500;
constexpr int kPanelZ = 10, kContentZ = 2;
constexpr int kIconsPerPage = 4;
constexpr float kRowHeight = 125;

Sprite* addTo(Layer* panel, std::string_view file, float x, float y) {
    return createSprite(panel, file, x - kHairMargin, y, kContentZ);
}

void springTo(Node* icon, float scale) {
    icon->run(easeElasticOut(scaleTo(scale, 0.2s), 0.2f));
}

}  // namespace

DecorationPanels::DecorationPanels(Node* scene) : categories_(addPanel(scene)), items_(addPanel(scene)) {
    for (int row = 0; row < kHairCategories; ++row)
        buttons_[row] =
            asControl(addTo(categories_.layer, fmt::format("HS_Button{}.png", row + 1), 65, 585 - kRowHeight * row));
    arrows_ = {asControl(addTo(items_.layer, "Main_Panle_Next.png", 65, 685)),
               asControl(addTo(items_.layer, "Main_Panle_Prv.png", 65, 130))};
    // turnPage() takes this opacity to mean that there is no page that way, so it is more than a
    // matter of looks.
    arrows_.previous->setOpacity(PageArrows::kDimmed);
    addIcons();
    slideCategories(kInViewX);
}

DecorationPanels::Panel DecorationPanels::addPanel(Node* scene) {
    Layer* layer = scene->addChild(makeNode<Layer>(), kPanelZ);
    layer->setX(kAwayX - kHairMargin);
    Sprite* tab = asControl(addTo(layer, kTabImage, 160, 590));
    asScenery(addTo(layer, "Img_Deoction_panel.png", 70, 405));
    return {layer, tab};
}

// Position and scale are both 0 until showPage() places an icon. Index 0 holds file number 1.
void DecorationPanels::addIcons() {
    for (int category = 0; category < kHairCategories; ++category) {
        for (int number = 1; number <= all_Itme_count[category]; ++number) {
            const std::string file = fmt::format("{}{}.png", All_Itme_Fist_Word[category], number);
            icons_[category].emplace_back(addTo(items_.layer, file, 0, 0))->setScale(0);
        }
    }
}

// The closing wait keeps the layer busy for a second after it arrives, which is what isSettled()
// tests.
void DecorationPanels::slideCategories(float x, Action onArrival) const {
    categories_.layer->run(sequence(moveTo({x, 0}, 0.2s), std::move(onArrival), wait(1s)));
}

void DecorationPanels::showItems(bool shown) {
    itemsShown_ = shown;
    // The categories move whichever way the items go, so isSettled() covers the slide of both
    // panels.
    slideCategories(shown ? kAwayX : kInViewX);
    items_.layer->run(moveTo({shown ? kInViewX : kAwayX, 0}, 0.3s));
}

void DecorationPanels::tapCategoryTab(Point touch) {
    if (!isHit(categories_.tab, touch) || !isSettled()) return;
    TapSound();
    collapsed_ = !collapsed_;
    slideCategories(collapsed_ ? kCollapsedX : kInViewX,
                    call([this] { categories_.tab->setImage(collapsed_ ? kCollapsedTabImage : kTabImage); }));
}

bool DecorationPanels::tapCategory(Point touch) {
    const auto button = std::ranges::find_if(buttons_, [touch](const Node* each) { return isHit(each, touch); });
    if (button == buttons_.end()) return false;
    TapSound();
    open(static_cast<HairCategory>(button - buttons_.begin()));
    return true;
}

// All icons are shrunk first, since any category may have been showing; showPage() then springs
// the new page's icons back to full size.
void DecorationPanels::open(HairCategory category) {
    category_ = category;
    pageStart_ = 0;
    if (!itemsShown_) showItems(true);
    for (Sprite* button : buttons_) button->stopAllActions();
    TapEffectHelpr(buttons_[category]);
    for (const auto& icons : icons_)
        for (Sprite* icon : icons) springTo(icon, 0);
    showPage();
}

void DecorationPanels::tapItemTab(Point touch) {
    if (!itemsShown_ || !isHit(items_.tab, touch) || !isSettled()) return;
    TapSound();
    showItems(false);
    // A category can be chosen from the collapsed panel too, but the panel always comes back expanded.
    collapsed_ = false;
    categories_.tab->setImage(kTabImage);
}

// An arrow that is dimmed still counts as hit, so the caller does not pass the touch on to
// whatever lies beneath.
bool DecorationPanels::tapArrow(Point touch) {
    const bool back = isHit(arrows_.previous, touch) && !arrows_.previous->isBusy();
    if (!back && !isHit(arrows_.next, touch)) return false;
    back ? turnPage(arrows_.previous, -1) : turnPage(arrows_.next, 1);
    return true;
}

// The dimmed arrows are what keeps pageStart_ within the category; no other check is made here.
void DecorationPanels::turnPage(Sprite* arrow, int pages) {
    if (arrow->opacity() == PageArrows::kDimmed) return;
    TapSound();
    TapEffectHelpr(arrow);
    pageStart_ += pages * kIconsPerPage;
    Work_Next_Prv();
}

void DecorationPanels::Work_Next_Prv() {
    for (Sprite* icon : icons_[category_]) springTo(icon, 0);
    showPage();
}

// The rows sit at y 580, 455, 330 and 205, counted from the top of the page.
void DecorationPanels::showPage() {
    for (int index = pageStart_; index < pageEnd(); ++index) {
        Sprite* icon = icons_[category_][index];
        springTo(icon, 1);
        icon->setPosition({69 - kHairMargin, 580 - kRowHeight * (index - pageStart_)});
    }
    arrows_.light(pageStart_ > 0, pageEnd() < all_Itme_count[category_]);
}

// The last page may be short: ten colours give pages starting at 0, 4 and 8, and the last ends at
// 10 with two icons.
int DecorationPanels::pageEnd() const {
    return std::min(pageStart_ + kIconsPerPage, all_Itme_count[category_]);
}

std::optional<int> DecorationPanels::tapIcon(Point touch) {
    if (!isSettled()) return std::nullopt;
    // Icons of the page before may still be shrinking, and a press would bring one back for good.
    for (int index = pageStart_; index < pageEnd(); ++index) {
        Sprite* icon = icons_[category_][index];
        if (!isHit(icon, touch)) continue;
        TapSound();
        TapEffectHelpr(icon);
        // The number counts through the whole category, not the page: the third icon on the page
        // that starts at 4 has index 6 and gives 7.
        return index + 1;
    }
    return std::nullopt;
}

}  // namespace wedding
