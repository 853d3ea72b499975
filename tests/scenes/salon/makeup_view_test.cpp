/*
 * Plays the makeup scene through the shared category helpers and checks looks, marks, sounds and
 * the saved choices. The fixture enters the scene when it is built, so a test starts with the
 * blusher open; calling enter() again shows what outlasts a visit. Choosing an item puts on its
 * look and marks its thumbnail. The last tests follow her eyes and check that they heed the
 * playing finger and not a resting hand.
 */
#include "scenes/salon/category_scene_test.h"

namespace wedding {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The order is fixed: a value plus one is the number in the file names, and the value itself is
// the index into Counter_R.
enum Category { kBlusher, kLenses, kLiner, kLashes, kEyeShadow, kHair, kLipstick };

class MakeupTest : public CategorySceneTest {
protected:
    MakeupTest() : CategorySceneTest("MakeupView", "Makeup_MainThumb_{}.png", "Makeup_Panel_{}_{}.png") { enter(); }
};

TEST_F(MakeupTest, EveryItemShowsItsLookAndAllCategoriesCompleteTheScene) {
    waitForSound("She needs a marvelous Indian look. So lets Choose some.mp3", 1.1s);
    shot("makeup_start");
    for (int category = kBlusher; category <= kLipstick; ++category) {
        // Checked before each category is opened, so completion cannot come before the lipstick,
        // the last one.
        EXPECT_EQ(completions(), 0);
        open(category);
        // In the two powder categories item 0 means none and has no look to show, so those start
        // at 1.
        for (int number = category == kBlusher || category == kEyeShadow ? 1 : 0; number <= 10; ++number) {
            choose(number);
            // Looks of the blusher carry the item's own number, the others one more: blusher item
            // 4 shows Makeup_Used_1_4.png, liner item 4 Makeup_Used_3_5.png.
            const int look = category == kBlusher ? number : number + 1;
            EXPECT_TRUE(shows(fmt::format("Makeup_Used_{}_{}.png", category + 1, look))) << category << " " << number;
            EXPECT_THAT(markedItems(), ElementsAre(number));
        }
    }
    wait(1s);
    EXPECT_EQ(completions(), 1);
    EXPECT_EQ(timesHeard("Well done, you did a wonderful job by giving her a perfect look.mp3"), 1);
    leaveByThePulsingLevelButton();
}

TEST_F(MakeupTest, PanelsAndArrowsAreOnTheScreen) {
    for (const auto* file : {"Panel_*.png", "Makeup_MainThumb_*.png", "Makeup_Panel_1_*.png"}) {
        for (const Node* each : nodes(file)) {
            EXPECT_GE(screenBox(*each).left, 0) << fileOf(*each);
            EXPECT_LE(screenBox(*each).right, 1024) << fileOf(*each);
        }
    }
}

TEST_F(MakeupTest, NoneTakesAPowderOffAgainAndAgain) {
    for (const int category : {kBlusher, kEyeShadow}) {
        open(category);
        const std::string looks = fmt::format("Makeup_Used_{}_*.png", category + 1);
        // The second round shows that a powder taken off can be put on and taken off again.
        for (int round = 0; round < 2; ++round) {
            choose(1);
            EXPECT_THAT(markedItems(), ElementsAre(1));
            takeSounds();
            // A second tap on a chosen powder changes nothing and makes no sound, whereas a second
            // tap on a chosen liner removes it.
            choose(1);
            EXPECT_THAT(takeSounds(), IsEmpty());
            EXPECT_TRUE(shows(looks));

            choose(0);
            EXPECT_THAT(takeSounds(), ElementsAre("Tap Button.mp3"));
            EXPECT_THAT(markedItems(), ElementsAre(0));
            EXPECT_FALSE(shows(looks));
            // Minus one stands for no choice, also after none was tapped; the index of the none
            // entry is not stored.
            EXPECT_EQ(state().Counter_R[category], -1);
        }
    }
}

TEST_F(MakeupTest, ChoicesLastUntilASecondTapRemovesThem) {
    choose(2);
    open(kLiner);
    choose(4);
    // Enters the scene afresh, so the looks below can come only from the saved choices. The helper
    // counts from the blusher again.
    enter();
    EXPECT_TRUE(shows("Makeup_Used_1_2.png"));
    EXPECT_TRUE(shows("Makeup_Used_3_5.png"));
    EXPECT_FALSE(shows("Makeup_Used_5_*.png"));
    EXPECT_THAT(markedItems(), ElementsAre(2));

    open(kLiner);
    EXPECT_THAT(markedItems(), ElementsAre(4));
    choose(4);
    EXPECT_THAT(markedItems(), IsEmpty());
    EXPECT_TRUE(shows("Makeup_Character_2.png"));
    EXPECT_EQ(state().Counter_R[kLiner], -1);
}

TEST_F(MakeupTest, AnEntryThatFoldsAwayStillAnswersATap) {
    // Taken before the page turns, while the entry still lies in its slot.
    const Point secondSlot = at(item(1));
    turnPage(item(0), true);
    tap(secondSlot);
    EXPECT_TRUE(shows("Makeup_Used_1_1.png"));
    EXPECT_EQ(state().Counter_R[kBlusher], 1);
    wait(0.5s);
    EXPECT_FALSE(shows("Makeup_Panel_1_1.png")) << "it has folded away all the same";
    EXPECT_TRUE(shows("Makeup_Panel_1_4.png"));

    const Point lenses = at(thumbnail(kLenses));
    turnPage(thumbnail(kLenses), true);
    // This tap goes past open(), so the helper still takes the blusher for the open category. The
    // lens item is therefore named by its file below.
    tap(lenses);
    wait(0.6s);
    EXPECT_TRUE(shows("Makeup_Panel_2_0.png"));
    EXPECT_EQ(timesHeard("Pick some beautiful eye-lenses.mp3"), 1);

    open(kBlusher);
    // The blusher's items were left on their second page; reopening the category brings back the
    // first, with items 0 to 2.
    for (int number = 0; number <= 10; ++number) EXPECT_EQ(shows(fileOf(item(number))), number < 3) << number;
    open(kBlusher);
    EXPECT_EQ(timesHeard("Apply a nice blusher.mp3"), 1);
}

TEST_F(MakeupTest, HerEyesFollowTheFinger) {
    const Node& lenses = node("Makeup_Used_2_0.png");
    const Point rest = lenses.position();
    down(inLayer({500, 200}));
    move(inLayer(rest + Point{400, -200}));
    // The eyes keep the finger's direction at a small fraction of its distance: 400 right and 200
    // down become 3 and 1.5.
    EXPECT_LT(distance(lenses.position(), rest + Point{3, -1.5f}), 0.01f);
    up();
    EXPECT_EQ(lenses.position(), rest);
}

TEST_F(MakeupTest, HerEyesFollowTheFingerThatPlaysNotAHandRestingBeside) {
    const Node& lenses = node("Makeup_Used_2_0.png");
    const Point rest = lenses.position();
    down(inLayer({500, 200}));
    move(inLayer(rest + Point{400, -200}));
    const Point looking = lenses.position();
    fidget({24.5f, 24.5f});
    EXPECT_EQ(lenses.position(), looking);
    up();
    EXPECT_EQ(lenses.position(), rest);
}

TEST_F(MakeupTest, HerEyesFollowTheFingerThatPlaysNotAPalmThatDriftsOnHerFirst) {
    Point looking;
    // On her body, below her face.
    const Point body = inLayer({430, 120});
    const auto [beside, alone] = playBesideAPalmAndAlone(game_, [&](Palm& palm) {
        enter();
        // The palm touches her and drifts before the finger lands, so the eyes cannot simply
        // follow the first touch.
        palm.land(body);
        palm.drift(4);
        down(inLayer({500, 200}));
        for (int step = 1; step <= 8; ++step) {
            move(inLayer({500.f + 40 * static_cast<float>(step), 200}));
            palm.drift();
        }
        // Looked up within the play, because each run enters the scene again. Read before either
        // touch lifts, since the eyes then return to rest.
        looking = node("Makeup_Used_2_0.png").position();
        palm.lift();
        up();
    });
    EXPECT_GT(looking.x, 502) << "they look to the right, where the finger went";
    EXPECT_TRUE(looksAlike(beside, alone));
}

TEST_F(MakeupTest, APalmOnTheLevelButtonOrAThumbnailPressesNothingWhileTheOtherHandPlays) {
    expectAPalmOnAControlToPressNothing();
}

}  // namespace
}  // namespace wedding
