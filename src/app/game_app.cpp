/*
 * Starts the game and sees it through the app's pauses. Launch fills the shared state and settings
 * first, since the scene change hook and the level lookup read them, and only then puts up the
 * splash screen. Background and foreground calls work as a pair on the director and the sound.
 */
#include "app/game_app.h"

#include "app/scene_switch.h"
#include "bridge/google_analytics.h"
#include "engine/scene/director.h"
#include "engine/storage/settings.h"
#include "kit/screen_class.h"
#include "kit/skeleton/skeletons.h"
#include "screens/splash_screen.h"

namespace wedding {
namespace {

void writeLaunchSettings() {
    settings().setFloat("AdScaleRatio", 1);
    settings().setFloat("Scale_Ratio", 1);
    settings().setBool("Ad_Gravity_Bottom", false);
    settings().flush();
}

void resetDressUpChoices() {
    // Entries 0 and 4 start at 0 and the others at -1, so the fill must come first or it would
    // wipe those two out.
    state().Counter_R.fill(-1);
    state().Counter_R[0] = state().Counter_R[4] = 0;
    state().Counter_R_WD.fill(-1);
    state().resetOutfit();
}

}  // namespace

GameApp::~GameApp() {
    director().end();
}

ContextAttributes GameApp::contextAttributes() {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApp::onLaunch() {
    state().skeletonCache.resetForLaunch();
    writeLaunchSettings();
    state().NavigationIndex = levelList();
    GoogleAnalytics::setTrackerWithTrackingId(settings().getString("AnalyticsTrackingId"));
    resetDressUpChoices();

    director().setFrameInterval(1.0s / 60);
    director().setDesignSize(kDesignSize);
    // Set before the first scene goes in, so that the hook can serve the splash screen too.
    director().onSceneChange = sceneChangeHook;
    director().replaceScene(SplashScreen::createScene());
    readCharactersAhead();
    return true;
}

void GameApp::onBackground() {
    director().pause();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void GameApp::onForeground() {
    director().resume();
    audio().resumeAllEffects();
    // Going to the background set both volumes to 0. Each returns to 1 only if its flag is on, so
    // what was switched off stays silent.
    if (state().isPlayBackgroundMusic) audio().setMusicVolume(1);
    if (state().isPlayVocal) audio().setEffectsVolume(1);
}

void GameApp::ShowFullScreenAd() {
    callJava({JavaClass::BaseActivity, "showInterstitialAd"});
}

}  // namespace wedding
