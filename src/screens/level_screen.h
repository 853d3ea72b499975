#pragma once

#include <vector>

#include "kit/scene_frame.h"

namespace wedding {

/// The hub: three pages of level thumbnails. It opens on the page that was open last.
class LevelScreen : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<LevelScreen>(); }
    LevelScreen() : SceneFrame({.reportPrefix = "Nordaxe"}) {}

    /// This screen has no sounds of these kinds.
    static void Entry_Sound() { playSFX(""); }
    static void Start_Vocal() { playSFX(""); }

private:
    void build() override;
    void addThumbnails();
    void dimArrows();

    bool onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    void turnPage(int step);
    void pressHome();
    /// Starts the level whose thumbnail is touched, if there is one.
    bool startTouchedLevel();

    /// Also the guard that keeps the screen still for its first seconds.
    Sprite* background_ = nullptr;
    Layer* pages_ = nullptr;
    std::vector<Sprite*> levels_;
    Sprite* sequel_ = nullptr;
    Sprite* backArrow_ = nullptr;
    Sprite* nextArrow_ = nullptr;
    Sprite* homeButton_ = nullptr;
};

}  // namespace wedding
