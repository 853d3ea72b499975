/*
 * Shows a picture for a second and then opens the main screen.
 */
#include "screens/splash_screen.h"

#include "bridge/demo_class.h"
#include "engine/scene/director.h"
#include "engine/storage/settings.h"
#include "engine/text/label.h"
#include "kit/sprites.h"
#include "screens/main_screen.h"

namespace wedding {

void SplashScreen::init() {
    demoClass::ZovraPromotion_HideMoreButton();
    createBackground(this, "Splash.png");

    Label* loading = add<Label>("Loading...", Font::system(50));
    loading->setPosition({512, 150});
    loading->setColor(kBlack);
    loading->setOpacity(0);

    scheduleOnce("RunMyScene", 1s, [this] { RunMyScene(); });
}

void SplashScreen::CheckOBB() {
    // Meant to be called repeatedly: it does nothing until the setting turns true. The setting is
    // then cleared and written out, so that the next start waits for a new signal, and the polling
    // timer is stopped.
    if (!settings().getBool("isObbLoaded")) return;
    settings().setBool("isObbLoaded", false);
    settings().flush();
    unschedule("CheckOBB");
    scheduleOnce("RunMyScene", 0.5s, [this] { RunMyScene(); });
}

void SplashScreen::RunMyScene() {
    director().replaceScene(MainScreen::createScene());
}

}  // namespace wedding
