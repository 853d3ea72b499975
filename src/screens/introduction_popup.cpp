/*
 * Shows a story card for a set time and then calls Navigation. getText finds the entry, starts its
 * narration paused and notes the length that the scene's timer needs; the skip button takes a
 * shorter way to the same call.
 */
#include "screens/introduction_popup.h"

#include "kit/scene_kit.h"
#include "kit/widgets.h"
#include "screens/introductions.h"

namespace wedding {

void IntroductionPopup::build() {
    audio().playMusic(kLevelMusic, true);
    hidePromotions();
    // Has to come before getText, or it would stop the narration started there.
    audio().stopAllEffects();

    createBackground(this, "IntroPopup.png");
    skipButton_ = asControl(createSprite(this, "Skip.png", {806, 148}));
    asScenery(addTextBox(this, getText(), {kGameFont, 40}, {800, 450}, {508, 393}));

    // Built after getText, because narrationLength_ is read here: 8.64 s of narration gives 0.8 +
    // 8.64 + 1 = 10.44 s in all. Without an introduction the length stays 0 and the card leaves
    // after 1.8 s.
    run(sequence(wait(0.8s), call([] { audio().resumeEffect(state().TagVocal); }), wait(narrationLength_ + 1s),
                 call(Navigation)));
}

std::string IntroductionPopup::getText() {
    const Introduction* introduction = findIntroduction(sceneIdOfLevel(state().RunningLevel).value_or(0));
    if (!introduction) return {};
    state().TagVocal = audio().playEffect(introduction->narration);
    audio().pauseEffect(state().TagVocal);
    narrationLength_ = introduction->length;
    return std::string(introduction->text);
}

bool IntroductionPopup::onTouchesBegan(const Touch& /*touch*/) {
    if (isTouched(skipButton_)) {
        audio().stopAllEffects();
        Tap_Sound();
        skipButton_->run(sequence(pulse(0.9f, 0.2s, 0.1s), call(Navigation)));
        // Ends the scene's own timer, which would call Navigation a second time. The button's
        // sequence runs on another node and goes on.
        stopAllActions();
        disableListeners();
    }
    return true;
}

}  // namespace wedding
