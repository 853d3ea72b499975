/*
 * Plays the bride's jewellery scene by touch and judges it by the slots her skeleton shows and the
 * sounds that follow. The fixture enters the scene before a test begins, and worn() narrows the
 * visible slots to one kind of piece for the checks. The tests cover wearing and taking off,
 * completion, sounds, a second visit and a resting palm.
 */
#include "engine/skeleton/skeleton_animation.h"
#include "scenes/salon/category_scene_test.h"

namespace wedding {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr int kEarrings = 1;

class JewelleryTest : public CategorySceneTest {
protected:
    JewelleryTest() : CategorySceneTest("WeddingJewelleryDesign", "WJD_MainThumb_{}.png", "WJD_Panel_{}_{}.png") {
        enter();
    }

    SkeletonAnimation& bride() { return node<SkeletonAnimation>("view-01.json"); }
    /// The slots that show and are that kind's letters and two digits.
    Names worn(std::string_view kind) {
        Names slots = bride().shownSlots();
        // The length check parts kinds that begin alike: NR01 also starts with N, but has four
        // characters where N01 has three.
        std::erase_if(
            slots, [&](const std::string& slot) { return !slot.starts_with(kind) || slot.size() != kind.size() + 2; });
        return slots;
    }
};

TEST_F(JewelleryTest, EveryPieceIsWornAloneAndAllCategoriesCompleteTheScene) {
    int category = 0;
    for (const std::string_view kind : {"B", "ER", "N", "NR", "T"}) {
        // Still zero when the fifth kind begins, so four finished categories do not complete the
        // scene.
        EXPECT_EQ(completions(), 0);
        EXPECT_THAT(worn(kind), IsEmpty());
        open(category++);
        for (int number = 1; number <= 10; ++number) {
            choose(number);
            // Earrings fill two slots of the same name, so ER01 is expected twice. Comparing the
            // whole list also shows that the previous piece is gone.
            EXPECT_EQ(worn(kind), Names(kind == "ER" ? 2 : 1, fmt::format("{}{:02}", kind, number)));
        }
        choose(0);
        EXPECT_THAT(worn(kind), IsEmpty());
    }
    EXPECT_EQ(completions(), 1);
    leaveByThePulsingLevelButton();
}

TEST_F(JewelleryTest, EarringsBurstAtBothEarsAndPraiseWaitsForTheOpening) {
    open(kEarrings);
    takeSounds();
    choose(1);
    EXPECT_THAT(takeSounds(), ElementsAre("Tap Button.mp3", "ToolCompleteParticle.mp3", "ToolCompleteParticle.mp3"));
    EXPECT_THAT(bride().playingAnimations(), ElementsAre(StartsWith("Aply_")));

    wait(4.5s);
    takeSounds();
    choose(1);
    EXPECT_THAT(takeSounds(), IsEmpty());
    choose(0);
    EXPECT_THAT(takeSounds(), SizeIs(2)) << "the tap and the praise";
}

TEST_F(JewelleryTest, ASecondVisitMarksWhatSheWears) {
    open(kEarrings);
    choose(2);
    enter();
    open(kEarrings);
    EXPECT_THAT(worn("ER"), IsEmpty());
    EXPECT_THAT(markedItems(), ElementsAre(0));
}

TEST_F(JewelleryTest, APalmOnTheLevelButtonOrAThumbnailPressesNothingWhileTheOtherHandPlays) {
    expectAPalmOnAControlToPressNothing();
}

}  // namespace
}  // namespace wedding
