/*
 * Asks a yes-or-no question on a layer above a dimmed background. A tapped button pulses first and
 * gives its answer afterwards: No removes the popup, while Yes replaces the running scene with a
 * new one that holds this popup.
 */
#include "screens/popups/exit_popup.h"

#include "engine/input/input.h"
#include "engine/scene/director.h"
#include "kit/scene_kit.h"
#include "kit/widgets.h"
#include "screens/popups/open_popup.h"

namespace wedding {

ExitPopup::ExitPopup()
    : SceneFrame({.reportPrefix = "Tessivane",
                  .squeeze = 1,
                  .keyDelay = 2s,
                  .touches = TouchStyle::Swallowing,
                  .hidesPromotions = false}) {}

void ExitPopup::build() {
    Layer* popup = addChild(makeNode<Layer>(), 1000);
    addCover(popup, "EP_Transparent_Bg.png");
    Sprite* textBack = asScenery(createSprite(popup, "EP_TextBack.png", {kScreenCenter.x, 450}));
    textBack->setScaleY(0.7f);
    // The text is a child of the panel, so it is flattened to 0.7 of its height along with it, and
    // its position is counted in the panel's own coordinates.
    asScenery(addTextBox(textBack, "Are you sure you want to quit?", {kGameFont, 40}, {600, 200},
                         textBack->size().center() - Point{0, 50}));
    noButton_ = asControl(createSprite(popup, "EP_NO.png", {612, 290}));
    yesButton_ = asControl(createSprite(popup, "EP_YES.png", {412, 290}));
}

bool ExitPopup::onTouchesBegan(const Touch& /*touch*/) {
    for (Sprite* button : {yesButton_, noButton_}) {
        if (!isTouched(button) || button->isBusy()) continue;
        Tap_Sound();
        const Action answer = button == yesButton_ ? call(replayLevel) : call([this] { removeFromParent(); });
        // The answer comes after the pulse. The wait behind it keeps the button busy for another
        // half second, during which the loop above skips it.
        button->run(sequence(pulse(1.1f, 0.2s, 0.2s), answer, wait(0.5s)));
        break;
    }
    return true;
}

void ExitPopup::Touch_Enable() {
    input().setEnabled(true);
}

void ExitPopup::Touch_Disable() {
    input().setEnabled(false);
}

void ExitPopup::replayLevel() {
    director().replaceScene(createScene());
}

}  // namespace wedding
