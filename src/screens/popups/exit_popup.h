#pragma once

#include "kit/scene_frame.h"

namespace wedding {

/// Asks whether to quit.
class ExitPopup : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<ExitPopup>(); }
    ExitPopup();

    /// Switch all input of the game on and off.
    static void Touch_Enable();
    static void Touch_Disable();
    static void Tap_Sound() { playSFX("otherbutton.mp3"); }
    /// Asks again, in a new scene.
    static void replayLevel();

private:
    void build() override;
    bool onTouchesBegan(const Touch& touch) override;

    Sprite* yesButton_ = nullptr;
    Sprite* noButton_ = nullptr;
};

}  // namespace wedding
