/*
 * Plays the popups in a running game and checks which scene, sound, Java call or web address each
 * button leads to. The first group lays a popup over the main screen with `open`, which also
 * discards the sounds and Java calls recorded so far, so that later expectations see only what the
 * popup caused. Several tests tap twice, or tap and press back, because a popup may answer only
 * once. The second group lays the popups over the scenes they belong to and plays them beside a
 * resting palm, as tables of a start, a palm's spot, a tap and the scene expected at the end.
 */
#include "engine/skeleton/skeleton_animation.h"
#include "screens/popups/exit_popup.h"
#include "screens/popups/open_popup.h"
#include "screens/popups/result_popups.h"
#include "screens/popups/sequel_popup.h"
#include "screens/popups/well_done_popup.h"
#include "support/playthrough.h"
#include "support/taps_beside_a_palm.h"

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
        // The main screen does not list the popup's pictures as its own, so the watch for late
        // pictures is off while they load. Otherwise the fixture's destructor would report them.
        unlisted([&] { layer().addChild(makeNode<Popup>(), 500); });
        takeSounds();
        takeEvents("java");
    }

    // Taps the music switch and compares the setting before and after. When the touch does get
    // through, the setting stays flipped.
    bool letsTouchesThrough() {
        const bool before = state().isPlayBackgroundMusic;
        tap("setting0*.png");
        return state().isPlayBackgroundMusic != before;
    }
};

TEST_F(Popups, GameOverCoversTheSceneAndLeadsToTheLevels) {
    open<GameOver>();
    EXPECT_FALSE(letsTouchesThrough());
    // Counts only sounds that start after this call, so the sound has to come later than the tap
    // on the covered switch.
    waitForSound("game over.mp3", 0.4s);
    shot("game_over");

    tap("SettingLevel.png");
    // The first button has already decided where to go, so this tap must not start a replay. The
    // exact list of six Java events below would also grow if a second ad were asked for.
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
    // The scene depends on the popup as well as on the level: level 1 leads to StoryView after
    // GameOver, but to DanceSangeetView after LevelCompleted.
    for (const auto& replay : cases) {
        (this->*replay.open)();
        // Set once the popup is already open, so the popup has to read the level when Replay is
        // tapped.
        state().RunningLevel = replay.level;
        // Outlasts the first second, in which WellDonePopup ignores its buttons.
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

        // Drops the change to the main screen made by `open`, so that the list below holds only
        // what the button set off.
        takeEvents("scene");
        tap(button);
        back();
        // Long enough for a second change of scene, from the back key, to show up in the list.
        wait(3s);
        EXPECT_THAT(takeEvents("scene"), ElementsAre("LevelScreen")) << button;
    }
}

TEST_F(Popups, TheSequelPopupOpensTheStoreOnceAndCloses) {
    settings().setString("StoreHost", "store.example.org");
    // The ampersand has to arrive as %26, or it would end the query's value early.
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
    // The scene is already MainScreen here, so waiting for that name alone would succeed at once.
    // Seeing the transition first proves that it was started anew.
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
    // One sound for two taps shows that the second tap on no was ignored, and that the tap on the
    // covered switch was silent.
    EXPECT_THAT(takeSounds(), ElementsAre("otherbutton.mp3"));
    EXPECT_TRUE(letsTouchesThrough());

    open<ExitPopup>();
    tap("EP_YES.png");
    waitForScene("ExitPopup", 0.5s);
}

/// The popups, over the scenes that open them, with a palm on the glass while the child taps one of their buttons.
class PopupsBesideAPalm : public TapsBesideAPalm {
protected:
    /// Starts the level and lays the popup over it once it has settled.
    template <class Popup>
    std::function<void()> over(int levelNumber, int z, Seconds guard = 0.5s) {
        // Captures its arguments by value, because the function runs long after `over` has
        // returned.
        return [this, levelNumber, z, guard] {
            level(levelNumber);
            wait(1s);
            unlisted([&] { openPopup<Popup>(&layer(), z); });
            wait(guard);
        };
    }
    /// Where the first guest who dances stands under the popup.
    Point dancer() {
        const auto isDancing = [](const Node& node) {
            return dynamic_cast<const SkeletonAnimation*>(&node) && node.tag() != kNoTag && node.isVisible();
        };
        // Throws if nobody is dancing, so a palm cannot silently land on nothing.
        return at(*nodesWhere(isDancing).at(0));
    }
};

TEST_F(PopupsBesideAPalm, OnlyTheTappedButtonAnswersWhereverThePalmRests) {
    settings().setString("StoreHost", "store.example.org");
    settings().setString("SequelPackageId", "org.example.two");
    // Over the title, where the back key would ask.
    const auto exitPopup = [this] {
        scene("MainScreen");
        wait(1s);
        unlisted([&] { layer().addChild(makeNode<ExitPopup>(), 500); });
        wait(0.5s);
    };
    // Looked up only when the palm lands, since the dancer does not exist before the start has
    // run.
    const auto dance = [this] { return dancer(); };
    const Case cases[] = {
        {"game over: a palm over the dancer, and a tap on replay",
         {over<GameOver>(kDanceLevel, kResultPopupZ), dance, tapOn("Replay.png")},
         "DanceSangeetView"},
        {"game over: a palm on replay, and a tap on the level button",
         {over<GameOver>(kDanceLevel, kResultPopupZ), spot("Replay.png"), tapOn("SettingLevel.png")},
         "LevelScreen"},
        {"level completed: a palm on the level button, and a tap on replay",
         {over<LevelCompleted>(kDanceLevel, kResultPopupZ), spot("SettingLevel.png"), tapOn("Replay.png")},
         "DanceSangeetView"},
        {"well done: a palm over the dancer, and a tap on the level button",
         {over<WellDonePopup>(kDanceLevel, kResultPopupZ, 1.1s), dance, tapOn("SettingLevel.png")},
         "LevelScreen"},
        {"sequel: a palm on its box, and a tap on close",
         {over<Part2PopupBox>(12, 1000),
          [this] {
              return inLayer({160, 400});
          },
          tapOn("CloseButton.png")},
         "DolliDecoration"},
        {"sequel: a palm on play again, and a tap on the sequel",
         {over<Part2PopupBox>(12, 1000), spot("PopupBox_PlayAgain.png"), tapOn("PopupBox_Part2.png")},
         "DolliDecoration"},
        {"exit: a palm on the question, and a tap on no",
         {exitPopup, spot("EP_TextBack.png"), tapOn("EP_NO.png")},
         "MainScreen"},
        {"exit: a palm on no, and a tap on yes", {exitPopup, spot("EP_NO.png"), tapOn("EP_YES.png")}, "ExitPopup"},
    };
    expectEachBesideAPalm(cases);
}

}  // namespace
}  // namespace wedding
