/*
 * Dresses a standing skeleton bride by showing and hiding slots whose names are put together from
 * a prefix and an item's number. A tap on a category swaps the item panel on show for that
 * category's own, and a tap on an item stores the choice, moves the mark and then changes the
 * slots. The dress to take off is read from the stored choices, so they are reset together with
 * the slots at the start. Dress items count from 0 but dress slots from 1, which leaves dress 0
 * for no choice.
 */
#include "scenes/salon/panels/wedding_dressup.h"

#include "engine/storage/files.h"
#include "kit/scene_kit.h"

namespace wedding {
namespace {

// A row's place in the table is its category number. Moving a row would pair its line and slots
// with another category's panel and stored choice.
struct Attire {
    std::string_view line;
    Point burst;
    /// An ornament's slot is this and the item's number.
    std::string_view group;
    /// A further slot of item 10, outside the group.
    std::string_view tenth;
};

constexpr int kDress = 0;
constexpr std::array<Attire, WeddingDressup::kCategoryCount> kAttire{{
    {"Choose a nice dress.mp3", {510, 462}, "", ""},
    {"Pick a nice waist belt.mp3", {507, 466}, "K_0", ""},
    {"Select some hair accessories.mp3", {503, 705}, "T0", ""},
    {"pick a stunning neck less.mp3", {506, 612}, "N0", "N10"},
    {"Choose some nice suitable bangles.mp3", {583, 491}, "B0", "B10"},
    {"Choose a nose ring for her.mp3", {537, 673}, "NR0", ""},
    {"Choose the matching earrings.mp3", {518, 665}, "ER0", ""},
}};
constexpr int kTenth = 10;
constexpr int kMostItems = 18;

/// A dress's slots are these and its number. The skirt's prefix is too common to hide its group by.
constexpr std::string_view kSkirt = "0";
constexpr std::string_view kDressGroups[] = {"C_0", "C_S_L_0", "C_S_R_0", "Choli_0"};
constexpr std::string_view kTenthDressExtras[] = {"C_R_S_010", "C_L_S_010"};

// Each text hides every slot whose name contains it. "N0" covers N01 to N09 but not N10, so such
// tenth slots are listed by full name below.
constexpr std::string_view kGroupsHiddenAtStart[] = {"T0", "bindi", "C_S_R", "C_S_L", "C_0",    "K_",
                                                     "B0", "N0",    "NR0",   "ER0",   "Choli_0"};
constexpr std::string_view kSlotsHiddenAtStart[] = {"10",          "B10",        "C_010",     "bindi10",  "Choli_10",
                                                    "DF_Necklesh", "ER10",       "K_10",      "N10",      "NR10",
                                                    "T10",         "DF_Kandoro", "C_R_S_010", "C_L_S_010"};

constexpr std::string_view kGlances[] = {"Left", "Down", "Up"};
constexpr std::string_view kPoses[] = {"pose_2", "pose_3", "pose_4", "pose"};

constexpr Point kPanelShown{I5_Width, 0};
constexpr float kPanelWaitingX = 300;
constexpr Seconds kSlideTime = 0.5s;

// The number is not padded: "C_0" with 3 gives C_03, and with 10 gives C_010.
std::string slotName(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

}  // namespace

WeddingDressup::WeddingDressup()
    : WardrobeScene({.background = "WD_Bg_Ipad.png",
                     .openingLine = "Lets give her a perfect Indian traditional look.mp3",
                     .nextControlX = kDesignSize.width - 160,
                     .categoryPanel = "WD_Panel_L.png",
                     .thumbnails = "WD_MainPanel_Thumb_{}.png",
                     .categorySlots = {{67, 537}, {64, 354}, {62, 165}, {67, 527}, {64, 354}, {62, 165}},
                     .categoryCount = kCategoryCount,
                     .lineDelay = 1s,
                     .itemPanel = "WD_Panel_R.png",
                     .items = "WD_SubPanel_{}_{}.png",
                     .previousItemsY = 689,
                     .pulseDown = 0.5s,
                     .pulseUp = 0.5s}) {}

int& WeddingDressup::choiceOf(int category) const {
    return state().Counter_R_WD[category];
}

void WeddingDressup::createCharacter() {
    setBride(addSkeleton(this, "final", {512, -10}), "Idle");
    wearStartLook();
}

void WeddingDressup::wearStartLook() {
    for (int dress = 1; dress <= kTenth; ++dress) HideSlot(slotName(kSkirt, dress));
    for (const std::string_view group : kGroupsHiddenAtStart) HideSlotGrouped(group);
    for (const std::string_view slot : kSlotsHiddenAtStart) HideSlot(slot);
    // This has to follow the hiding: the plain dress's C_00 and Choli_00 contain hidden texts and
    // would vanish with their groups.
    wearDress(0);
    // The stored choices say what she wears, so those of an earlier visit have to go.
    for (int category = 0; category < kCategoryCount; ++category)
        choiceOf(category) = category == kDress ? kNoChoice : 0;
}

void WeddingDressup::createRightPanel() {
    for (int category = 0; category < kCategoryCount; ++category) {
        PagedPanel* panel = subPanels_[category] = addItemPanel(category == kDress ? kPanelShown.x : kPanelWaitingX);
        // Eighteen is only the upper limit. Names without a file are passed over, so a category
        // may offer fewer items.
        for (const std::string& file : itemFiles(category, kMostItems))
            if (files().exists(file)) panel->addEntry(file);
        // The mark copies the stored choice, so it fits the start look only if the choices have
        // been reset before the panels are made.
        panel->mark(choiceOf(category));
    }
    setItemPanel(subPanels_[kDress]);
}

void WeddingDressup::RandomAnimation() {
    queueAnimations(bride(), {rng().pick(kGlances), "Idle_EB", "Idle", "Idle"});
}

bool WeddingDressup::tapCategory(int category) {
    if (category == currentCategory()) return true;
    introduce(category, kAttire[category].line);
    TapButtonSound();
    categories().press(category);
    categories().select(category);

    // `itemPanel()` is still the outgoing panel here and becomes the incoming one after
    // `setItemPanel`. Each is stopped first, so that a slide still under way does not pull against
    // the new one. Leaving is a relative move and may end further out after an interruption, but
    // coming in is an absolute one, so a panel still lands on its place.
    itemPanel().stopAllActions();
    itemPanel().run(moveBy({kPanelShown.x + kPanelWaitingX, 0}, kSlideTime));
    setItemPanel(subPanels_[category]);
    itemPanel().stopAllActions();
    itemPanel().run(moveTo(kPanelShown, kSlideTime));
    ResetRightPanel();
    return false;
}

bool WeddingDressup::tapItem(int item) {
    const int category = currentCategory();
    const bool isWorn = itemPanel().isMarked(item);
    // A worn ornament stays on at a second tap, as its item 0 takes it off. Dresses have no such
    // item, so a second tap on one brings back the plain dress.
    if (isWorn && category != kDress) return false;

    useItem(item);
    gesture(kPoses);
    const int chosen = isWorn ? kNoChoice : item;
    // The old choice has to be read as the new one is stored, because the dress it names still has
    // to come off.
    const int before = std::exchange(choiceOf(category), chosen);
    itemPanel().mark(chosen);
    if (category == kDress) {
        addParticle(this, kAttire[kDress].burst);
        // Items become dresses by adding 1, which counts on `kNoChoice` being -1. Going from item
        // 2 to item 4 takes off dress 3 and puts on dress 5; tapping item 4 again takes off 5 and
        // puts on 0.
        takeOffDress(before + 1);
        wearDress(chosen + 1);
    } else {
        wearOrnament(category, chosen);
    }
    return true;
}

void WeddingDressup::wearDress(int dress) {
    ShowSlot(slotName(kSkirt, dress));
    for (const std::string_view group : kDressGroups) ShowSlot(slotName(group, dress));
    if (dress != kTenth) return;
    for (const std::string_view slot : kTenthDressExtras) ShowSlot(slot);
}

void WeddingDressup::takeOffDress(int dress) {
    HideSlot(slotName(kSkirt, dress));
    // The groups go as a whole, whatever the number; only the skirt needs to know which dress was
    // worn.
    for (const std::string_view group : kDressGroups) HideSlotGrouped(group);
    for (const std::string_view slot : kTenthDressExtras) HideSlot(slot);
}

void WeddingDressup::wearOrnament(int category, int item) {
    const Attire& ornament = kAttire[category];
    // Hiding the group first keeps one piece on at a time. For the necklaces "N0" does not match
    // N10, which therefore needs a call of its own.
    HideSlotGrouped(ornament.group);
    HideSlot(ornament.tenth);
    if (item == 0) return;

    addParticle(this, ornament.burst);
    // Necklace 3 is N03 alone, while necklace 10 is N010 and N10 together.
    ShowSlot(slotName(ornament.group, item));
    if (item == kTenth) ShowSlot(ornament.tenth);
}

}  // namespace wedding
