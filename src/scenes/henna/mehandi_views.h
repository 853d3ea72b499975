#pragma once

#include "scenes/henna/henna_scene.h"

namespace wedding {

/// Henna on the back of the bride's hand.
class HandMehandiView : public HennaScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<HandMehandiView>(); }
    HandMehandiView();
};

/// Henna on her foot.
class LegMehandiView : public HennaScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<LegMehandiView>(); }
    LegMehandiView();
};

}  // namespace wedding
