/*
 * Puts jewellery on a skeleton portrait of the bride, at most one piece from each category. The
 * start of the scene and a tap on an item go through the same step, which stores the choice, hides
 * the category's slots and shows the chosen piece, so that choices and slots agree. Marks, praise,
 * gestures and particles belong to the tap alone.
 */
#include "scenes/salon/panels/wedding_jewellery_design.h"

#include "kit/scene_kit.h"

namespace wedding {
namespace {

struct Jewellery {
    std::string_view line;
    /// The slots of items 1 to 9 are this and the item's number.
    std::string_view group;
    std::string_view tenth;
    // One burst of particles for each point, so a pair of earrings gets two.
    std::vector<Point> bursts;
};

constexpr int kCategoryCount = 5;
// The vectors of points allocate memory, which rules out `constexpr` for this table.
const Jewellery kJewellery[kCategoryCount] = {
    {"Pick a nice bindi for her.mp3", "B0", "B10", {{505, 484}}},
    {"Choose the matching earrings.mp3", "ER0", "ER10", {{382, 333}, {624, 333}}},
    {"pick a stunning neck less.mp3", "N0", "N10", {{507, 205}}},
    {"Choose a nose ring for her.mp3", "NR0", "NR10", {{598, 399}}},
    {"Select some hair accessories.mp3", "T0", "T10", {{504, 632}}},
};
constexpr int kTenth = 10;
/// The entries of `Counter_R` before this one are the makeup's.
constexpr int kFirstChoice = 10;

constexpr std::string_view kIdles[] = {"Idle", "Idle_EB", "Down", "Left", "Right", "Up"};
constexpr std::string_view kGestures[] = {"Aply_Earing", "Aply_Nacklesh", "Aply_Tika"};

}  // namespace

WeddingJewelleryDesign::WeddingJewelleryDesign()
    : WardrobeScene({.background = "WJD_Bg_Ipad.png",
                     .nextControlX = kDesignSize.width - 190,
                     .thumbnails = "WJD_MainThumb_{}.png",
                     .categoryCount = kCategoryCount,
                     .lineDelay = 0.3s,
                     .items = "WJD_Panel_{}_{}.png",
                     .pulseDown = 0.3s,
                     .pulseUp = 0.3s}) {}

int& WeddingJewelleryDesign::choiceOf(int category) const {
    // Category 0 is kept in entry 10 and category 4 in entry 14, clear of the makeup's seven
    // entries at the front.
    return state().Counter_R[kFirstChoice + category];
}

void WeddingJewelleryDesign::build() {
    WardrobeScene::build();
    // Keeps praise from cutting the opening line short.
    run(wait(5s));
}

void WeddingJewelleryDesign::createCharacter() {
    setBride(addSkeleton(add<Layer>(), "view-01", {493, -25}, 10), "Idle_EB");
    // Clears the choices of an earlier visit along with the slots.
    for (int category = 0; category < kCategoryCount; ++category) wear(category, 0);
}

void WeddingJewelleryDesign::RandomAnimation() {
    queueAnimations(bride(), {rng().pick(kIdles), "Idle", "Idle", "Idle_EB"});
}

bool WeddingJewelleryDesign::tapCategory(int category) {
    TapButtonSound();
    categories().press(category);
    showItemsOf(category);
    introduce(category, kJewellery[category].line);
    return false;
}

bool WeddingJewelleryDesign::tapItem(int item) {
    // A second tap does not take a piece off; item 0 does that.
    if (itemPanel().isMarked(item)) return true;
    useItem(item);
    itemPanel().mark(item);
    praiseIfIdle(this, Praise::Jewellery, 3s);
    wear(currentCategory(), item);
    // Taking a piece off still moves the mark and may be praised, but gets no gesture and no
    // particles.
    if (item == 0) return true;

    gesture(kGestures);
    for (const Point spot : kJewellery[currentCategory()].bursts) addParticle(this, spot);
    return true;
}

void WeddingJewelleryDesign::wear(int category, int item) {
    const Jewellery& jewellery = kJewellery[category];
    choiceOf(category) = item;
    HideSlotGrouped(jewellery.group);
    // The group's text misses the tenth slot: "N0" is not part of N10.
    HideSlotGrouped(jewellery.tenth);
    // Item 9 of the necklaces shows N09, but item 10 shows N10, as group and number would give
    // N010.
    if (item == kTenth)
        ShowSlot(jewellery.tenth);
    else if (item > 0)
        ShowSlot(fmt::format("{}{}", jewellery.group, item));
}

}  // namespace wedding
