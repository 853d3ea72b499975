#pragma once

#include "kit/scene_frame.h"

namespace wedding {

/// Tells of the sequel, and offers its store page or the title screen.
class Part2PopupBox : public SceneFrame {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<Part2PopupBox>(); }
    Part2PopupBox() : SceneFrame({.squeeze = 1, .touches = TouchStyle::Swallowing}) {}

private:
    void build() override;
    void addFeatureList();
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void openStore();

    Sprite* closeButton_ = nullptr;
    Sprite* sequelButton_ = nullptr;
    Sprite* playAgainButton_ = nullptr;
    Node* list_ = nullptr;
};

}  // namespace wedding
