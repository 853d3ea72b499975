#include "screens/popups/exit_popup.h"
#include "screens/popups/result_popups.h"
#include "screens/popups/sequel_popup.h"
#include "screens/popups/well_done_popup.h"
#include "support/playthrough.h"

namespace wedding {
namespace {

using namespace testing;

class Popups : public Playthrough {
protected:
    /// Opens a popup over the main screen, whose music switch shows whether touches get through.
    template <class Popup>
    void open() {
        scene("MainScreen");
        wait(4s);
        unlisted([&] { layer().addChild(makeNode<Popup>(), 500); });
        takeSounds();
        takeEvents("java");
    }

    bool letsTouchesThrough() {
        const bool before = state().isPlayBackgroundMusic;
        tap("setting0*.png");
        return state().isPlayBackgroundMusic != before;
    }
};

TEST_F(Popups, GameOverCoversTheSceneAndLeadsToTheLevels) {
    open<GameOver>();
    EXPECT_FALSE(letsTouchesThrough());
    waitForSound("game over.mp3", 0.4s);
    shot("game_over");

    tap("SettingLevel.png");
    tap("Replay.png");
    waitForScene("LevelScreen", 0.5s);
    EXPECT_THAT(takeEvents("java"), ElementsAre("adshow", "showInterstitialAd", _, _, _, _));
}

TEST_F(Popups, ReplayStartsTheGameThatEnded) {
    const struct {
        void (Popups::*open)();
        int level;
        const char* scene;
        double seconds;
    } cases[] = {
        {&Popups::open<GameOver>, 1, "StoryView", 0.3},
        {&Popups::open<GameOver>, 8, "DanceSangeetView", 1.3},
        {&Popups::open<LevelCompleted>, 1, "DanceSangeetView", 1.3},
        {&Popups::open<WellDonePopup>, 14, "HairSelection", 2.1},
    };
    for (const auto& replay : cases) {
        (this->*replay.open)();
        state().RunningLevel = replay.level;
        wait(1.1s);
        shot(fmt::format("replay_{}", replay.scene));
        tap("Replay.png");
        EXPECT_NEAR(waitForScene(replay.scene).count(), replay.seconds, 0.06);
    }
}

TEST_F(Popups, WellDoneWaitsASecondAndLeavesOnlyOnce) {
    for (const char* button : {"SettingLevel.png", "Replay.png"}) {
        open<WellDonePopup>();
        tap(button);
        back();
        wait(1s);
        EXPECT_THAT(takeSounds(), Not(Contains("common pick.mp3")));

        takeEvents("scene");
        tap(button);
        back();
        wait(3s);
        EXPECT_THAT(takeEvents("scene"), ElementsAre("LevelScreen")) << button;
    }
}

TEST_F(Popups, TheSequelPopupOpensTheStoreOnceAndCloses) {
    settings().setString("StoreHost", "store.example.org");
    settings().setString("SequelPackageId", "org.example.two&more");
    open<Part2PopupBox>();
    wait(4s);
    shot("sequel");
    tap("PopupBox_Part2.png");
    tap("PopupBox_Part2.png");
    EXPECT_THAT(events("url"), ElementsAre("https://store.example.org/store/search?q=org.example.two%26more"));

    wait(2s);
    EXPECT_FALSE(letsTouchesThrough());
    tap("CloseButton.png");
    wait(0.5s);
    EXPECT_TRUE(letsTouchesThrough());

    open<Part2PopupBox>();
    tap("PopupBox_PlayAgain.png");
    waitForScene("transition", 0.5s);
    waitForScene("MainScreen");
}

TEST_F(Popups, TheExitPopupAsksAgainOnYesAndGoesOnNo) {
    open<ExitPopup>();
    shot("exit");
    EXPECT_FALSE(letsTouchesThrough());
    tap("EP_NO.png");
    tap("EP_NO.png");
    wait(0.5s);
    EXPECT_THAT(takeSounds(), ElementsAre("otherbutton.mp3"));
    EXPECT_TRUE(letsTouchesThrough());

    open<ExitPopup>();
    tap("EP_YES.png");
    waitForScene("ExitPopup", 0.5s);
}

}  // namespace
}  // namespace wedding
