/*
 * Praises the player and offers the level screen or another hair style. For the first second a
 * guard on the dimmed background holds touches back, and the praise is spoken as it ends. The back
 * key does not ask the guard and leaves at any time.
 */
#include "screens/popups/well_done_popup.h"

#include "kit/scene_kit.h"
#include "screens/popups/open_popup.h"

namespace wedding {

void WellDonePopup::build() {
    setGuard(addCover(this, "phase6_blacktransperent.png"));
    guardFor(1s);
    asScenery(createSprite(this, "Common_WellDone.png", kScreenCenter));
    toLevels_ = asControl(createSprite(this, kLevelButtonImage, {406.18f, 327.14f}));
    replayButton_ = asControl(createSprite(this, "Replay.png", {581.89f, 327.14f}));
    scheduleOnce("Start_Vocal", 1s, Start_Vocal);
}

bool WellDonePopup::onTouchesBegan(const Touch& /*touch*/) {
    if (isGuarded()) return true;
    if (isTouched(toLevels_)) {
        pressToLeave(toLevels_, 0.8f);
        leaveSoon();
    } else if (isTouched(replayButton_)) {
        pressToLeave(replayButton_, 1.1f);
        // On the popup, so that the back key cancels it.
        runAfter(kPressTime, [] { goToScene(SceneId::HairSelection, roundFade(1.5s)); });
    }
    return true;
}

void WellDonePopup::onTouchesEnded(const Touch& /*touch*/) {
    // A release also brings back a level button that was hidden for a shared picture.
    if (!isGuarded()) ToolTouchEnd();
}

void WellDonePopup::onKeyReleased(Key key) {
    if (key == Key::Back) LevelScreenReplace();
}

void WellDonePopup::Appreciation() {
    audio().stopAllEffects();
    // Cancels the timer of the same name, so that a repeating one does not stop later sounds.
    unschedule("Appreciation");
}

}  // namespace wedding
