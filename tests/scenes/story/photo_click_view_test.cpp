/*
 * Furnishes the photo scene from a panel that shows the items of one category at a time. open()
 * changes the category, pick() taps an item of the open one, and greyItems() reads the choice from
 * the colour of the panel's pictures. The tests compare that mark with what stands in the scene.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "kit/sprites.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class PhotoShoot : public Playthrough {
protected:
    PhotoShoot() { scene("PhotoClickView"); }

    void open(int category) {
        tap(fmt::format("PhotoClick_MainPanel_{}.png", category));
        wait(0.6s);
    }
    void pick(int item) { tap(fmt::format("PhotoClick_PanelItem_*_{}.png", item)); }
    Names greyItems() {
        Names grey;
        for (const Node* item : nodes("PhotoClick_PanelItem_*"))
            if (item->color() == kChosenGrey) grey.push_back(fileOf(*item));
        return grey;
    }
};

TEST_F(PhotoShoot, EveryItemCanBeChosenAndAChoiceInEachCategoryIsCelebrated) {
    // Category 1 is open from the start and cannot be opened again while it is, so it comes last.
    for (const int category : {2, 3, 4, 1}) {
        open(category);
        EXPECT_FALSE(node("SettingLevel.png").isBusy());
        for (int item = 1; item <= 5; ++item) {
            pick(item);
            EXPECT_TRUE(shows(fmt::format("PhotoClick_UsedItem_{}_{}.png", category, item)));
            EXPECT_THAT(greyItems(), ElementsAre(fmt::format("PhotoClick_PanelItem_{}_{}.png", category, item)));
        }
    }

    EXPECT_THAT(sounds(), Contains("PhaseCompleteParticle.mp3").Times(1));
    EXPECT_TRUE(node("SettingLevel.png").isBusy());
    tap("SettingLevel.png");
    waitForScene("LevelScreen", 1s);
}

TEST_F(PhotoShoot, AChoiceThatIsGivenUpLeavesTheSceneButIsRememberedByThePanel) {
    pick(2);
    // A second tap on the chosen item gives it up, which clears both the grey and the picture in
    // the scene.
    pick(2);
    EXPECT_THAT(greyItems(), IsEmpty());
    open(2);
    open(1);
    EXPECT_THAT(greyItems(), ElementsAre("PhotoClick_PanelItem_1_2.png"));
    EXPECT_FALSE(shows("PhotoClick_UsedItem_*"));
}

TEST_F(PhotoShoot, ACategorySpeaksWhenItIsFirstOpenedAndTheCurrentOneCannotBe) {
    open(1);
    EXPECT_THAT(sounds(), Not(Contains("Tap Button.mp3")));
    // Opens both categories twice, so a voice that spoke at every opening would be counted twice
    // below.
    for (const int category : {2, 1, 2, 1}) open(category);
    EXPECT_THAT(sounds(), Contains("choose a unique carpet.mp3").Times(1));
    EXPECT_THAT(sounds(), Contains("select an awesome gate for the entrance.mp3").Times(1));
}

TEST_F(PhotoShoot, PraiseLeavesTheGreetingFiveSeconds) {
    wait(4.8s);
    takeSounds();
    pick(1);
    EXPECT_THAT(takeSounds(), ElementsAre("Tap Button.mp3", "ToolCompleteParticle.mp3"));
    wait(0.3s);
    pick(2);
    // The first pick came before five seconds had passed and got no praise; this one comes at
    // about 5.1 s, and the extra sound in the middle is the praise.
    EXPECT_THAT(takeSounds(), ElementsAre("Tap Button.mp3", testing::_, "ToolCompleteParticle.mp3"));
}

}  // namespace
}  // namespace wedding
