#pragma once

#include <vector>

#include "kit/paint/henna_painter.h"
#include "kit/scene_frame.h"

namespace wedding {

/// The child rubs haldi onto the bride's face, arms and legs. Passing over all five is enough.
class HaldiApplyingView : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<HaldiApplyingView>(); }
    HaldiApplyingView() : SceneFrame({.reportPrefix = "Mirethos"}) {}

private:
    struct Area {
        /// Hidden: a painter reveals its copy, and only its box is used.
        Sprite* picture;
        ZoSpriteFloodFillMahendi* painter;
        /// A finger has passed over it, and left haldi that shows.
        bool rubbed = false;
    };

    void build() override;
    void addBowl();
    void createCharacter();

    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

    /// Opens her eyes, and has her blink from then on.
    void StartEyeBlink();
    bool isBlinking() const { return closedEyes_->isBusy(); }
    void setEyesShut(bool shut);

    std::vector<Area> areas_;
    HoldingFinger face_;
    Sprite* openEyes_ = nullptr;
    Sprite* closedEyes_ = nullptr;
    Sprite* hint_ = nullptr;
    bool done_ = false;
};

}  // namespace wedding
