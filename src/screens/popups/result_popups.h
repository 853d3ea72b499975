#pragma once

#include "kit/scene_frame.h"

namespace wedding {

/// The dance's place in the level list, by which `GameOver` knows which game was lost.
inline constexpr int kDanceLevel = 8;
/// Where a result popup lies in its scene.
inline constexpr int kResultPopupZ = 100;

/// Ends a game that can be won or lost: it covers the scene and offers the level screen or another try.
class ResultPopup : public SceneFrame {
protected:
    explicit ResultPopup(std::string_view picture)
        : SceneFrame({.squeeze = 1, .touches = TouchStyle::Swallowing}), picture_(picture) {}

    void build() override;
    /// Called at the tap: what starts the game again.
    virtual std::function<void()> replay() const = 0;

private:
    bool onTouchesBegan(const Touch& touch) override;
    void press(Node* button, std::function<void()> leave);

    std::string_view picture_;
    Sprite* toLevels_ = nullptr;
    Sprite* replayButton_ = nullptr;
};

/// The dance or the phone conversation is lost.
class GameOver : public ResultPopup {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<GameOver>(); }
    GameOver() : ResultPopup("Gameover_Popup.png") {}

private:
    void build() override;
    std::function<void()> replay() const override;
};

/// The dance is won.
class LevelCompleted : public ResultPopup {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<LevelCompleted>(); }
    LevelCompleted() : ResultPopup("LevelComplete.png") {}

private:
    std::function<void()> replay() const override;
};

}  // namespace wedding
