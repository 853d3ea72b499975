#pragma once

#include <string>

#include "kit/scene_frame.h"

namespace wedding {

/// The card that tells a level's story. When it has, or is skipped, the level starts.
class IntroductionPopup : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<IntroductionPopup>(); }
    IntroductionPopup() : SceneFrame({.squeeze = 1, .hidesPromotions = false}) {}

private:
    void build() override;
    /// The running level's text. It also starts the narration, paused, and notes its length.
    std::string getText();
    bool onTouchesBegan(const Touch& touch) override;

    Sprite* skipButton_ = nullptr;
    Seconds narrationLength_{0};
};

}  // namespace wedding
