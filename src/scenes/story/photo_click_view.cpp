/*
 * Decorates an entrance from two panels: the left one picks a category, and the right one shows
 * the items of that category. openCategory refills the right panel, choose puts an item's picture
 * on the scene, and giveUp takes it off again. current_ ties the panels together, and chosen_
 * remembers an item per category so that its grey mark comes back when the category is reopened.
 * An item's colour also decides what a tap on it does.
 */
#include "scenes/story/photo_click_view.h"

#include "kit/scene_kit.h"

namespace wedding {
namespace {

// Indexed by category, like thumbnails_, results_ and chosen_, so the rows must keep the enum's
// order.
constexpr CategoryLayout kCategories[] = {
    {630, "PhotoClick_UsedItem_1_1.png", {521, 517}, "select an awesome gate for the entrance.mp3"},
    {493, "PhotoClick_UsedItem_2_5.png", {505, 384}, "choose a unique carpet.mp3"},
    {354, "PhotoClick_UsedItem_3_5.png", {491, 157}, "select some nice decoration.mp3"},
    {216, "PhotoClick_UsedItem_4_1.png", {490, 156}, "choose your favourite coloring flower.mp3"},
};

constexpr Point kItemSlots[] = {{964, 645}, {962, 535}, {962, 425}, {962, 315}, {962, 205}};

// Both numbers count from 0 in the code and from 1 in the files: category 1, item 4 is
// "PhotoClick_PanelItem_2_5.png".
std::string itemImage(int category, int item) {
    return fmt::format("PhotoClick_PanelItem_{}_{}.png", category + 1, item + 1);
}

}  // namespace

void PhotoClickView::build() {
    createBackground(this, "PhotoClick_Bg_Ipad.png");
    addLevelButton({.position = {212 - I5_Width, 710}, .z = 10, .press = kSoftPress});
    addNextButton({.position = {kDesignSize.width - 200 + I5_Width, 710}, .z = 3, .press = kSoftPress});
    // Not the order of the panel: the pictures are added in this order, which settles what lies
    // over what. Flowers and decoration stand in nearly the same spot, so there it shows.
    for (const Category category : {kCarpet, kGate, kFlower, kDecoration}) {
        // The entrance changes only at the panels.
        results_[category] =
            asScenery(createSprite(this, kCategories[category].startImage, kCategories[category].position));
        results_[category]->setVisible(false);
    }
    addPanels();
    // Comes after addPanels, since it animates a thumbnail. The right panel has been filled with
    // the gate's items to match.
    makeCurrent(kGate);

    PlayVocal(this, 1s,
              "This is most significant event in the couples life, so lets decorate the exteriors and click some great "
              "pictures.mp3");
    // The greeting is long; this keeps praise from cutting into it.
    run(wait(5s));
}

void PhotoClickView::addPanels() {
    Layer* left = add<Layer>();
    asScenery(createSprite(left, "PhotoClick_Panel_L.png", {94, 434}));
    for (int category = 0; category < kCategoryCount; ++category) {
        const std::string file = fmt::format("PhotoClick_MainPanel_{}.png", category + 1);
        thumbnails_[category] = asControl(createSprite(left, file, {71, kCategories[category].thumbnailY}));
    }

    Layer* right = add<Layer>();
    asScenery(createSprite(right, "PhotoClick_Panel_R.png", {949, 434}));
    for (int item = 0; item < kItemCount; ++item)
        items_[item] = asControl(createSprite(right, itemImage(kGate, item), kItemSlots[item]));
}

bool PhotoClickView::onTouchesBegan(const Touch& /*touch*/) {
    if (tapNavButtons()) return false;
    if (const auto category = touchedIdleButton(thumbnails_)) {
        openCategory(*category);
        // Leaves before the items are looked at, so the touch that opens a category can't also
        // pick from it.
        return false;
    }
    for (int item = 0; item < kItemCount; ++item) {
        if (!isTouched(items_[item])) continue;
        TapButtonSound();
        // White means that the item is free to choose, grey that it is in use. A second tap on a
        // grey item therefore takes it away.
        items_[item]->color() == kWhite ? choose(item) : giveUp(item);
    }
    return true;
}

void PhotoClickView::makeCurrent(int category) {
    thumbnails_[current_]->stopAllActions();
    // The pulse may be cut off halfway, which would leave the old thumbnail slightly too small.
    thumbnails_[current_]->setScale(1);
    current_ = category;
    thumbnails_[current_]->run(forever(easeBounceOut(pulse(0.95f, 0.3s, 0.3s))));
}

void PhotoClickView::openCategory(int category) {
    TapButtonSound();
    makeCurrent(category);
    for (int item = 0; item < kItemCount; ++item) {
        Sprite* sprite = items_[item];
        // A pulse left over from choose would otherwise work on the scale at the same time as the
        // growing below.
        sprite->stopAllActions();
        sprite->setImage(itemImage(category, item));
        // A category without a choice compares unequal to every item, so all of them come up
        // white.
        sprite->setColor(chosen_[category] == item ? kChosenGrey : kWhite);
        sprite->setScale(0);
        sprite->run(easeBounceOut(scaleTo(1.0f, 0.3s)));
    }
    introduce(category, 0.5s, kCategories[category].voice);
}

void PhotoClickView::choose(int item) {
    praiseIfIdle(this, Praise::Photo, 3s);
    // Stores the new item and fetches the old one in a single step; on the first choice in a
    // category there is none to turn white.
    if (const auto before = std::exchange(chosen_[current_], item)) items_[*before]->setColor(kWhite);
    items_[item]->run(easeBounceOut(pulse(0.95f, 0.3s, 0.2s)));
    // Has to follow the line that whitens the earlier item. An item that was given up and is
    // chosen again is its own predecessor, and would end up white.
    items_[item]->setColor(kChosenGrey);
    markUsed(current_);

    Sprite* result = results_[current_];
    result->setImage(fmt::format("PhotoClick_UsedItem_{}_{}.png", current_ + 1, item + 1));
    result->setVisible(true);
    addParticle(result->position());
}

// Only the picture and the grey mark go. The category still counts as used, so trying something
// and removing it is enough for the celebration.
void PhotoClickView::giveUp(int item) {
    items_[item]->setColor(kWhite);
    results_[current_]->setVisible(false);
}

void PhotoClickView::addParticle(Point position) {
    // The qualifier is needed because the method hides the free function of the same name.
    wedding::addParticle(this, position, 1000);
}

void PhotoClickView::celebrate() {
    pulseForever(levelButton(), 1.05f, 0.5s, 0.5s);
}

}  // namespace wedding
