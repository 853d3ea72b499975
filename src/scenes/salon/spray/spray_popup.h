#pragma once

#include <array>
#include <vector>

#include "engine/scene/progress_bar.h"
#include "kit/bursts.h"
#include "kit/hint_animation.h"
#include "kit/holding_finger.h"
#include "kit/scene_frame.h"
#include "scenes/salon/spray/spray_rack.h"

namespace wedding {

/// The salon's mixing table. The child pours three colours into a bowl and stirs them, and the mix fills the spray.
class Spray_Popup : public SceneFrame {
public:
    static std::shared_ptr<Spray_Popup> create() { return makeNode<Spray_Popup>(); }
    Spray_Popup();
    void init();

    /// Grows over the salon from a point.
    void SprayViewZoomOutAtPoint(Point point);

private:
    static constexpr int kPoursInMix = 3;

    void build() override;
    void addLadleHint();
    void addVessels();
    void addLadle();
    void PlayHint();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void tapClose();
    /// Takes the bottle or the ladle under the touch, if there is one.
    bool pick();
    bool reachesBowl(const Node* node) const;
    /// Allows no pick and no release for a while. The latest call decides.
    void lockTouches(Seconds time);
    void setIsTouch() { pickLock_ = releaseLock_ = false; }
    /// Sends the pouring bottle home, if there is one.
    void touchEndAction();

    void pour();
    void LiquidePar();
    void ChangeWaterColor();
    void addStream(Color color, Point from, Point to, Seconds flowing, Seconds moving);

    void LadleEnter();
    void BottleCompleteAction();
    void HideLiquide();
    void BottlePar();

    void PopupDone();
    /// Hands the mix to the salon and shrinks away.
    void ViewZoomInAtPoint();

    static void Touch_Enable();
    static void Tap_Sound() { MainPanelTapSound(); }
    /// Unlike the kit's voice lines, this cuts none off.
    static void PlayVocal(std::string_view file) { playSFX(file); }
    static void PlaySfx(std::string_view file) { playSFX(file); }

    HintAnimation* bottleHint_ = nullptr;
    ParticleSetup* SprayPar = nullptr;
    Sprite* ladleHint_ = nullptr;
    Sprite* closeButton_ = nullptr;
    std::vector<RackBottle> bottles_;
    /// Small copies of the bottles that went into the mix.
    std::array<Sprite*, kPoursInMix> results_{};
    Sprite* bowlFront_ = nullptr;
    Sprite* bowlLiquid_ = nullptr;
    Sprite* lid_ = nullptr;
    ProgressBar* fillBar_ = nullptr;
    Sprite* ladle_ = nullptr;
    Sprite* ladleLiquid_ = nullptr;

    RackBottle* dragged_ = nullptr;
    RackBottle* pouring_ = nullptr;
    /// The number of the bottle that reached the bowl last.
    int BottleNo = 0;
    int pours_ = 0;
    Color mix_{0, 0, 0};
    Point entryPoint_{0, 0};
    bool ladleHeld_ = false;
    /// Holds the bottle or the ladle.
    HoldingFinger carrier_;
    bool pickLock_ = false;
    bool releaseLock_ = false;
    bool closing_ = false;
};

}  // namespace wedding
