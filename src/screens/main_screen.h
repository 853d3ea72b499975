#pragma once

#include <array>

#include "engine/skeleton/skeleton_animation.h"
#include "kit/scene_frame.h"

namespace wedding {

/// The title screen: the bride, the title, the two sound switches and the play button.
class MainScreen : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<MainScreen>(); }
    MainScreen() : SceneFrame({.reportPrefix = "Nordaxe"}) {}

    /// This screen has no sounds of these kinds.
    static void Entry_Sound() { playSFX(""); }
    static void Start_Vocal() { playSFX(""); }
    /// Flattens this and all later scenes, to leave room for a banner. It acts once in a run.
    void ViewScaleFirstTime();

private:
    void build() override;
    void addBride();
    void addTitle();
    void RandomAnimation();

    bool onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    void play();
    void sayTitleAgain();
    void smile();

    Node* privacyLink_ = nullptr;
    SkeletonAnimation* bride_ = nullptr;
    Sprite* playButton_ = nullptr;
    Sprite* titleBack_ = nullptr;
    std::array<Sprite*, 3> titlePieces_{};
    Sprite* musicSwitch_ = nullptr;
    Sprite* voiceSwitch_ = nullptr;
};

}  // namespace wedding
