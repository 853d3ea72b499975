/*
 * Advertises the sequel in a scrolling list and offers three ways on: to the title screen, back to
 * what lies beneath, or to a store search. The first two act after a short press animation. The
 * third leaves the popup open and holds back input for a while.
 */
#include "screens/popups/sequel_popup.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/scene/scroll_view.h"
#include "engine/text/label.h"
#include "kit/scene_kit.h"
#include "screens/popups/open_popup.h"
#include "screens/web_links.h"

namespace wedding {
namespace {

constexpr Seconds kPressTime = 0.4s;

constexpr const char* kFeatures =
    "Don't Miss Out The Corvanta part -2.\n"
    "This View Consist  with this Features...\n"
    "\t\t\t\t- Be a part of the mandap\n"
    "\t\t\t\t- Sangeet Sandhya\n"
    "\t\t\t\t- Decorate the doli\n"
    "\t\t\t\t- Hair Do decoration\n"
    "\t\t\t\t- Give a awesome make up groom & bride\n"
    "\t\t\t\t- Be part of the bridal & groom dress up\n"
    "\t\t\t\t- Indian Fera Feri & Indian 7 vows\n"
    "\t\t\t\t- Take a wedding photos of beautiful couples\n"
    "\t\t\t\t- Enjoy a indian food\n"
    "\t\t\t\t- Beach Honeymoon & Beach Date";

}  // namespace

void Part2PopupBox::build() {
    addCover(this, "Complete_PopupBg.png");
    asScenery(createSprite(this, "Popup_Box.png", kScreenCenter));
    closeButton_ = asControl(createSprite(this, "CloseButton.png", {863, 649}));
    sequelButton_ = asControl(createSprite(this, "PopupBox_Part2.png", {350, 214}));
    playAgainButton_ = asControl(createSprite(this, "PopupBox_PlayAgain.png", {684, 214}));
    addFeatureList();
}

void Part2PopupBox::addFeatureList() {
    constexpr float kWidth = 578;
    // The window shows 300 of the 540 units of content, so 240 are out of sight at any time.
    ScrollView* view = addChild(makeNode<ScrollView>(Size{kWidth, 300}, Size{kWidth, 540}), 100);
    view->setPosition({218, 294});

    list_ = &view->content();
    Label* text = asScenery(list_->add<Label>(kFeatures, Font{"Satisfy-Regular.ttf", 30}));
    text->setBox({kWidth, 0});
    text->setPosition({309, 258});
    // The list glides from -200 up to 12 and back down to -250 in 4 s. That carries the whole text
    // past the window once and shows the player that it can be scrolled.
    list_->setPosition({0, -200});
    list_->run(sequence(moveTo({0, 12}, 2s), moveTo({0, -250}, 2s)));
}

bool Part2PopupBox::onTouchesBegan(const Touch& /*touch*/) {
    if (isTouched(playAgainButton_))
        pressAndThen(playAgainButton_, kPressTime, goToMainScreen);
    else if (isTouched(closeButton_))
        pressAndThen(closeButton_, kPressTime, [this] { removeFromParent(); });
    else if (isTouched(sequelButton_))
        openStore();
    return true;
}

void Part2PopupBox::onTouchesMoved(const Touch& /*touch*/) {
    logDebug("{:f}", list_->position().y);
}

void Part2PopupBox::openStore() {
    TapEffect(sequelButton_);
    Tap_Sound();
    // This turns off input for the whole game, not just for the popup, so that no further tap acts
    // while the store opens. The timer that turns it on again is set before the game hands over to
    // the store.
    input().setEnabled(false);
    runAfter(2s, [] { input().setEnabled(true); });
    openSequelStoreSearch();
}

}  // namespace wedding
