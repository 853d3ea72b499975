/*
 * Dresses the bride item by item and reads the outcome from the slots that her skeleton shows. A
 * slot's name is a group prefix followed by a number, so the checks gather the shown slots of a
 * prefix and compare them with the number expected. The first category swaps whole dresses and
 * falls back to dress 0, while the other six put on ornaments that their item 0 takes off. The
 * fixture enters the scene before each test, and tapping and opening categories come from the
 * shared category fixture.
 */
#include "engine/skeleton/skeleton_animation.h"
#include "scenes/salon/category_scene_test.h"

namespace wedding {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

constexpr int kDress = 0;
constexpr int kBelt = 1;

class DressupTest : public CategorySceneTest {
protected:
    // The thumbnails' file numbers start at 1 while categories count from 0: kBelt is 1 and shows
    // WD_SubPanel_2_0.png.
    DressupTest() : CategorySceneTest("WeddingDressup", "WD_MainPanel_Thumb_{}.png", "WD_SubPanel_{}_{}.png") {
        enter();
    }

    SkeletonAnimation& bride() { return node<SkeletonAnimation>("final.json"); }
    /// The slots that show and begin with the prefix.
    Names worn(std::string_view prefix) {
        Names slots = bride().shownSlots();
        std::erase_if(slots, [&](const std::string& slot) { return !slot.starts_with(prefix); });
        return slots;
    }
    /// Of a group, all the slots of that number show and no others. A pair, or a skirt's halves, share one name.
    void expectOnly(std::string_view group, int number) {
        const std::string name = fmt::format("{}{}", group, number);
        // Builds as many copies of the name as the skeleton has slots of that name: with two slots
        // called B03, the expected list is B03 twice. For a name without slots it expects an empty
        // list, so callers also check that something is worn.
        EXPECT_EQ(worn(group), Names(std::ranges::count(bride().slots(), name, &Slot::name), name));
    }
    void expectOnlyDress(int dress) {
        for (const std::string_view part : {"0", "C_0", "C_S_L_0", "C_S_R_0", "Choli_0"}) {
            expectOnly(part, dress);
            EXPECT_THAT(worn(part), Not(IsEmpty())) << part << dress;
        }
        // These two slots belong to dress 10 alone and must be hidden with the others.
        EXPECT_EQ(worn("C_R_S_010").size() + worn("C_L_S_010").size(), dress == 10 ? 2u : 0u);
    }
};

TEST_F(DressupTest, EveryItemIsWornAloneAndAllCategoriesCompleteTheScene) {
    waitForSound("Lets give her a perfect Indian traditional look.mp3", 1.1s);
    expectOnlyDress(0);
    for (int number = 9; number >= 0; --number) {
        choose(number);
        // Item 0 is dress 1, as dress 0 is the one she arrives in.
        expectOnlyDress(number + 1);
    }
    int category = kBelt;
    // The order follows the categories from kBelt on, because category goes up by one with each
    // group.
    for (const std::string_view group : {"K_0", "T0", "N0", "B0", "NR0", "ER0"}) {
        // Checked before each category is opened, so completion may come only with the last of
        // them.
        EXPECT_EQ(completions(), 0);
        EXPECT_THAT(worn(group), IsEmpty());
        open(category++);
        for (int number = 1; number <= 10; ++number) {
            choose(number);
            expectOnly(group, number);
            // B0 and ER0 are worn as pairs, one slot for each half.
            EXPECT_EQ(worn(group).size(), group == "B0" || group == "ER0" ? 2u : 1u);
        }
        choose(0);
        EXPECT_THAT(worn(group), IsEmpty());
    }
    EXPECT_EQ(completions(), 1);
    leaveByThePulsingLevelButton();
}

TEST_F(DressupTest, ASecondTapTakesOffADressButNotAnOrnament) {
    choose(9);
    choose(9);
    expectOnlyDress(0);
    EXPECT_THAT(markedItems(), IsEmpty());
    // No dress is -1, since item 0 is a real dress. For the belt, item 0 already means none, so
    // its counter starts at 0.
    EXPECT_EQ(state().Counter_R_WD[kDress], -1);

    open(kBelt);
    choose(2);
    takeSounds();
    choose(2);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_THAT(worn("K_"), ElementsAre("K_02"));
}

TEST_F(DressupTest, ASecondVisitStartsAfresh) {
    const Names startLook = worn("");
    choose(2);
    open(kBelt);
    choose(1);

    enter();
    EXPECT_THAT(worn(""), UnorderedElementsAreArray(startLook));
    EXPECT_THAT(markedItems(), IsEmpty());
    choose(1);
    expectOnlyDress(2);
    EXPECT_EQ(state().Counter_R_WD[kBelt], 0);
}

TEST_F(DressupTest, OnlyAnotherCategorySlidesItsPanelIn) {
    open(kDress);
    EXPECT_EQ(timesHeard("Tap Button.mp3"), 0);
    open(kBelt);
    EXPECT_TRUE(shows("WD_SubPanel_2_0.png"));
    EXPECT_FALSE(shows("WD_SubPanel_1_*.png"));
    // Panels that are out of view stay in the scene, so they are told apart by whether their left
    // edge lies inside the 1024 wide screen.
    const auto isOnScreen = [](const Node* panel) { return screenBox(*panel).left < 1024; };
    EXPECT_EQ(std::ranges::count_if(nodes("WD_Panel_R.png"), isOnScreen), 1);
    open(kDress);
    waitForSound("Choose a nice dress.mp3", 0.5s);
}

TEST_F(DressupTest, SheGoesBackToIdlingAfterAPoseAndRestsBeforeTheNext) {
    choose(0);
    EXPECT_THAT(bride().playingAnimations(), ElementsAre(StartsWith("pose")));
    choose(1);
    // The second choice must replace the actions of the first. If they piled up, the earlier one
    // would still run and the count would be above 1.
    EXPECT_EQ(bride().actionCount(), 1);
    waitUntil([&] { return bride().playingAnimations() == Names{"Idle_EB"}; });
}

TEST_F(DressupTest, APalmOnTheLevelButtonOrAThumbnailPressesNothingWhileTheOtherHandPlays) {
    expectAPalmOnAControlToPressNothing();
}

}  // namespace
}  // namespace wedding
