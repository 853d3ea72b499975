#pragma once

#include <vector>

#include "kit/scene_frame.h"

namespace wedding {

/// Hopping letters over a bar that fills; then the level screen.
class LoadingScene : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<LoadingScene>(); }
    LoadingScene() : SceneFrame({.reportPrefix = "Dovrakine", .squeeze = 1}) {}

    /// Sets the next letter jumping, until all do.
    void TextEffect();
    // The scene has no controls to show or hide, and nothing to complete.
    void ShowUI() {}
    void HideUI() {}
    void CompletePhase() {}

private:
    void build() override;
    void addRemote();
    void addLetters();
    void addBar();
    static void Redirect();

    std::vector<Sprite*> letters_;
    std::size_t nextLetter_ = 0;
};

}  // namespace wedding
