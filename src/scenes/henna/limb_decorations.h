#pragma once

#include "scenes/henna/ornament_scene.h"

namespace wedding {

/// Rings, a bracelet and nail paint for the bride's hand.
class HandDecoration : public OrnamentScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<HandDecoration>(); }
    HandDecoration();
};

/// Toe rings, an anklet and nail paint for her foot.
class LegDecoration : public OrnamentScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<LegDecoration>(); }
    LegDecoration();
};

}  // namespace wedding
