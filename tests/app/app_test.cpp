/*
 * Plays the whole game from the outside: a test puts settings or state in place, enters a scene,
 * acts by a tap or a navigation call, and lets frames pass before it reads the result. Scene
 * changes need those frames, so the checks that follow one wait for the new scene by name. Leaks
 * are found by comparing what is held on the splash screen before and after a visit.
 */
#include "app/scene_catalog.h"
#include "kit/navigation.h"
#include "support/holdings.h"
#include "support/playthrough.h"
#include "support/sound_recorder.h"

namespace wedding {
namespace {

using testing::ElementsAre;
using App = Playthrough;

TEST_F(App, LaunchOverwritesWhatTheLastRunLeft) {
    settings().setFloat("Scale_Ratio", 0.85f);
    settings().setInt("SpineIndex", 7);
    launch();

    EXPECT_EQ(sceneName(), "SplashScreen");
    EXPECT_EQ(director().runningScene()->scale().y, 1);
    EXPECT_EQ(Settings(files()).getInt("SpineIndex"), 1);
    EXPECT_THAT(state().NavigationIndex, ElementsAre(23, 24, 25, 15, 1, 6, 5, 18, 2, 3, 16, 17, 4, 8, 9));
    EXPECT_THAT(state().Counter_R,
                ElementsAre(0, -1, -1, -1, 0, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1));
}

TEST_F(App, AChangeOfSceneStopsOnlyTheSceneNodeAndHandsOnTheScale) {
    scene("LevelScreen");
    Scene& outgoing = *director().runningScene();
    // The five seconds outlast the change of scene, so the node can only be idle afterwards
    // because its action was stopped.
    outgoing.run(engine::wait(5s));
    outgoing.setScaleY(0.5f);
    settings().setFloat("Scale_Ratio", 0.85f);

    goToIntroduction();
    EXPECT_FALSE(outgoing.isBusy());
    EXPECT_TRUE(layer().isBusy());
    EXPECT_EQ(outgoing.scale().y, 1);
    waitForScene("IntroductionPopup");
    // The incoming scene takes 0.85 from the setting, while the outgoing one was put back from 0.5
    // to 1.
    EXPECT_EQ(director().runningScene()->scale().y, 0.85f);
}

TEST_F(App, ALevelOffTheListLeadsToTheLevelScreen) {
    const struct {
        int level;
        void (*leave)();
        // The list has 15 entries and levels count from 1, so 0 becomes 1 and 16 becomes 15,
        // whichever way the scene is left.
        int levelAfter;
    } cases[] = {{0, Navigation, 1}, {16, Navigation, 15}, {16, [] { goToIntroduction(); }, 15}};
    for (const auto& [level, leave, levelAfter] : cases) {
        scene("MainScreen");
        state().RunningLevel = level;
        leave();
        waitForScene("LevelScreen", 0.5s);
        EXPECT_EQ(state().RunningLevel, levelAfter);
    }
}

TEST_F(App, AnIdThatNamesNoSceneChangesNothing) {
    scene("MainScreen");
    for (const int id : {0, 19, 20, 22, 26}) {
        state().NavigationIndex.front() = id;
        Navigation();
        frame();
        EXPECT_EQ(sceneName(), "MainScreen") << id;
    }
}

TEST_F(App, TheSwitchesAndTheBackgroundReallySilenceTheOutput) {
    scene("MainScreen");
    SoundRecorder recorder;
    const auto isAudible = [&] {
        frame();
        return recorder.hearsSound();
    };
    wait(1.1s);  // the music and the title's voice have begun
    EXPECT_TRUE(isAudible());

    background();
    EXPECT_FALSE(isAudible());
    foreground();
    EXPECT_TRUE(isAudible());

    tap("setting1.png");
    EXPECT_TRUE(isAudible()) << "the music plays on";
    tap("setting0.png");
    tap("main.json");
    EXPECT_FALSE(isAudible());
    background();
    foreground();
    EXPECT_FALSE(isAudible()) << "the switches hold after a return";

    tap("setting11.png");
    EXPECT_TRUE(isAudible());
    // With the music at volume 0, the sound just heard must be an effect.
    EXPECT_EQ(audio().musicVolume(), 0);
}

TEST_F(App, EverySceneIsFreedWhenItIsLeft) {
    const auto before = holdingsOnTheSplash(game_);
    for (const SceneEntry& entry : sceneCatalog()) {
        scene(entry.name);
        wait(0.5s);
        // Equality also fails when less is held than before, not only when something leaks.
        EXPECT_EQ(holdingsOnTheSplash(game_), before) << entry.name;
    }
}

// Straight from one scene to the next, so that what they share is handed on. Too slow for the sanitized build.
TEST_F(App, FiveToursOfAllScenesLeaveNothingBehind) {
    const auto before = holdingsOnTheSplash(game_);
    for (int tour = 0; tour < 5; ++tour)
        for (const SceneEntry& entry : sceneCatalog()) scene(entry.name);
    EXPECT_EQ(holdingsOnTheSplash(game_), before);
}

}  // namespace
}  // namespace wedding
