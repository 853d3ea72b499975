/*
 * Gives scenes with categories on the left and items on the right their shared layout, touch
 * routing and completion. build() adds the buttons, the character and then both panels, with
 * category 0 on show. A tap goes to the buttons and arrows first, then to a thumbnail, then to the
 * items. The derived scene answers through tapCategory() and tapItem(), for which showItemsOf()
 * and useItem() do the common work. useItem() marks progress_, which onTouchesEnded() has checked
 * for completion.
 */
#include "scenes/salon/panels/category_scene.h"

#include <algorithm>

#include "kit/scene_kit.h"

namespace wedding {
namespace {

constexpr int kPanelZ = 5;
constexpr int kButtonZ = 10;
constexpr int kItemsPerCategory = 11;

}  // namespace

// The base reads reportPrefix before traits is moved. progress_ takes its size from traits_, which
// is declared before it and so is ready by then.
CategoryScene::CategoryScene(CategorySceneTraits traits)
    : SceneFrame({.reportPrefix = traits.reportPrefix}), traits_(std::move(traits)), progress_(traits_.categoryCount) {}

void CategoryScene::build() {
    createBackground(this, traits_.background);
    addNavButtons();
    createCharacter();
    createLeftPanel();
    createRightPanel();
    PlayVocal(this, 1s, std::string(traits_.openingLine));
}

void CategoryScene::addNavButtons() {
    addLevelButton({.position = {160 - I5_Width, 705}, .z = kButtonZ, .press = kSoftPress});
    // The level button has to exist already, as pressedNode takes it.
    addNextButton({.position = {traits_.nextControlX + I5_Width, 719},
                   .z = kButtonZ,
                   .press = kSoftPress,
                   .pressedNode = levelButton()});
}

void CategoryScene::createLeftPanel() {
    std::vector<std::string> thumbnails;
    for (int number = 1; number <= traits_.categoryCount; ++number)
        thumbnails.push_back(fmt::format(fmt::runtime(traits_.thumbnails), number));
    const PanelLayout layout{.picture = traits_.categoryPanel,
                             .picturePosition = {75, 421},
                             .nextArrow = {59, 141},
                             .previousArrow = {59, 702},
                             .slots = traits_.categorySlots};
    categories_ = addChild(makeNode<CategoryPanel>(layout, thumbnails), kPanelZ);
    categories_->setX(-I5_Width);
}

// An override has to call setItemPanel(), since the touch handling goes through itemPanel_.
void CategoryScene::createRightPanel() {
    itemPanel_ = addItemPanel(I5_Width);
    for (const std::string& file : itemFiles(0, kItemsPerCategory)) itemPanel_->addEntry(file);
    itemPanel_->mark(choiceOf(0));
}

PagedPanel* CategoryScene::addItemPanel(float x) {
    const PanelLayout layout{.picture = traits_.itemPanel,
                             .picturePosition = {945, 396},
                             .nextArrow = {968, 114},
                             .previousArrow = {968, traits_.previousItemsY},
                             .slots = {{960, 513}, {960, 331}, {960, 154}}};
    PagedPanel* panel = addChild(makeNode<PagedPanel>(layout), kPanelZ);
    panel->setX(x);
    return panel;
}

std::vector<std::string> CategoryScene::itemFiles(int category, int count) const {
    std::vector<std::string> names;
    // Categories count from 0 here but from 1 in file names: category 2, item 4 puts 3 and 4 into
    // the pattern. A count of 11 gives items 0 to 10.
    for (int item = 0; item < count; ++item)
        names.push_back(fmt::format(fmt::runtime(traits_.items), category + 1, item));
    return names;
}

bool CategoryScene::onTouchesBegan(const Touch& touch) {
    if (tapNavButtons() || categories_->tapArrows(touch.location) || itemPanel_->tapArrows(touch.location))
        return false;
    if (const std::vector<int> hit = categories_->entriesAt(touch.location); !hit.empty()) return tapCategory(hit[0]);
    // During a page turn an item that folds away and one that unfolds may both lie under the finger.
    for (const int item : itemPanel_->entriesAt(touch.location))
        if (!tapItem(item)) return false;
    return true;
}

void CategoryScene::onTouchesEnded(const Touch& /*touch*/) {
    checkCompletion();
}

bool CategoryScene::introduce(int category, std::string_view line) {
    if (!firstTime(progress_[category].introduced)) return false;
    PlayVocal(this, traits_.lineDelay, std::string(line));
    return true;
}

void CategoryScene::showItemsOf(int category) {
    // useItem() credits the category that is current, so the selection has to change along with
    // the items.
    categories_->select(category);
    ResetRightPanel();
    itemPanel_->refill(itemFiles(category, kItemsPerCategory));
    itemPanel_->mark(choiceOf(category));
}

void CategoryScene::useItem(int item) {
    itemPanel_->press(item);
    TapButtonSound();
    progress_[currentCategory()].used = true;
}

void CategoryScene::checkCompletion() {
    // firstTime() is asked only when all are used, so an early lift does not spend it. With no
    // categories at all, all_of is true and the first check would complete the scene.
    if (!std::ranges::all_of(progress_, &Progress::used) || !firstTime(done_)) return;
    addLevelCompletedParticle(this);
    pulseForever(levelButton(), 0.9f, traits_.pulseDown, traits_.pulseUp);
    if (!traits_.completionLine.empty()) PlayVocal(this, 1s, std::string(traits_.completionLine));
}

}  // namespace wedding
