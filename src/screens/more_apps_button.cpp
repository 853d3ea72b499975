/*
 * Lays a small button over a screen and polls the Java state in each update until there is a
 * picture for it. Then it shows the button and stops polling; a tap is handed on to the Java
 * bridge.
 */
#include "screens/more_apps_button.h"

#include "bridge/demo_class.h"
#include "bridge/java_state.h"
#include "engine/log.h"
#include "engine/storage/files.h"
#include "kit/scene_kit.h"

namespace wedding {

void MoreAppBTNCommon::addTo(Node* screen) {
    // image_ is null until build has run, so this line relies on build being done by the time
    // addChild returns.
    screen->addChild(makeNode<MoreAppBTNCommon>(), 100)->image_->setPosition({60, 80});
}

MoreAppBTNCommon::MoreAppBTNCommon()
    : SceneFrame({.reportPrefix = "", .squeeze = 1, .keyDelay = std::nullopt, .enablesInput = false}) {}

void MoreAppBTNCommon::build() {
    image_ = asControl(createSprite(this, "", kParked, 20));
    image_->setVisible(false);
    logDebug("the more-apps button waits for its picture");
    scheduleUpdate();
}

void MoreAppBTNCommon::update(Seconds /*elapsed*/) {
    // Only the path of the last failure is remembered, so a different path from the Java part is
    // tried at once.
    const std::string& file = javaState().MoreAppPath;
    if (!javaState().isMoreAppShowFromService || file == rejectedFile_ || !files().exists(file)) return;

    image_->setImage(file);
    if (image_->texture()) {
        image_->setVisible(true);
        unscheduleUpdate();
    } else {
        rejectedFile_ = file;
    }
}

bool MoreAppBTNCommon::onTouchesBegan(const Touch& /*touch*/) {
    if (isTouched(image_)) {
        logDebug("imgMoreAppBTN Touch");
        demoClass::MoreAppBTNOnClickListener(false);
    }
    return true;
}

void MoreAppBTNCommon::onTouchesEnded(const Touch& /*touch*/) {
    logDebug("{:f},{:f}", touchPoint().x, touchPoint().y);
}

}  // namespace wedding
