/*
 * Builds the popups that end a game and leads from them to the level screen or to another try. The
 * base class does the layout and the touches; its subclasses supply the picture through the
 * constructor and the way back into the game through replay().
 */
#include "screens/popups/result_popups.h"

#include "kit/scene_kit.h"
#include "screens/popups/open_popup.h"

namespace wedding {
namespace {

void danceAgain() {
    goToScene(SceneId::DanceSangeetView, roundFade(1s));
}

void phoneAgain() {
    goToScene(SceneId::StoryView, std::nullopt);
}

}  // namespace

void ResultPopup::build() {
    // Two dims, one over the other, make the scene paler.
    addCover(this, "Complete_PopupBg.png");
    addCover(this, "Complete_PopupBg.png");
    asScenery(createSprite(this, picture_, kScreenCenter));
    toLevels_ = asControl(createSprite(this, kLevelButtonImage, {592, 315}));
    replayButton_ = asControl(createSprite(this, "Replay.png", {432, 315}));
    audio().stopAllEffects();
}

bool ResultPopup::onTouchesBegan(const Touch& /*touch*/) {
    if (isTouched(toLevels_))
        press(toLevels_, goToLevelScreen);
    else if (isTouched(replayButton_))
        press(replayButton_, replay());
    return true;
}

void ResultPopup::press(Node* button, std::function<void()> leave) {
    // Ends the popup's own running actions before the button's press begins.
    stopAllActions();
    pressAndThen(button, 0.3s, std::move(leave));
}

void GameOver::build() {
    // The base goes first because it stops all effects, which would otherwise include the voice
    // started here.
    ResultPopup::build();
    PlayVocal(this, 0.3s, "game over.mp3");
}

std::function<void()> GameOver::replay() const {
    // Level 8 leads back to the dance, any other number to the phone conversation.
    return state().RunningLevel == kDanceLevel ? danceAgain : phoneAgain;
}

std::function<void()> LevelCompleted::replay() const {
    return danceAgain;
}

}  // namespace wedding
