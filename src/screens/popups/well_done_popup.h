#pragma once

#include "kit/guarded_frame.h"

namespace wedding {

/// Ends a hair style or its decoration, and offers the level screen or another style.
class WellDonePopup : public GuardedFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<WellDonePopup>(); }
    WellDonePopup() : GuardedFrame({.reportPrefix = "Brevantis", .squeeze = 1}) {}

    /// For taking a picture to share without the level button in it.
    void HideOnShare() { toLevels_->setVisible(false); }
    void ShowOnShare() { toLevels_->setVisible(true); }
    void ToolTouchEnd() { ShowOnShare(); }
    /// Cuts the praise short.
    void Appreciation();

private:
    void build() override;
    static void Start_Vocal() { playSFX("welldone.mp3"); }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;

    Sprite* toLevels_ = nullptr;
    Sprite* replayButton_ = nullptr;
};

}  // namespace wedding
