#pragma once

#include <string>

#include "kit/scene_frame.h"

namespace wedding {

/// The cross-promotion button. It stays hidden until the Java part allows it and has supplied its picture.
class MoreAppBTNCommon : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<MoreAppBTNCommon>(); }
    /// Adds one to a screen, in its lower left corner.
    static void addTo(Node* screen);

    MoreAppBTNCommon();

    void Touch_Method(Seconds time) { HoldTouchOff(time); }

private:
    void build() override;
    void update(Seconds elapsed) override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    Sprite* image_ = nullptr;
    /// A file that turned out to be no picture, so that it is not read again in every frame.
    std::string rejectedFile_;
};

}  // namespace wedding
