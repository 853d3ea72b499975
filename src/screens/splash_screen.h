#pragma once

#include "kit/prelude.h"

namespace wedding {

/// The first picture, shown for a second.
class SplashScreen : public Layer {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::holding<SplashScreen>(); }
    void init();

    /// For builds whose assets arrive separately: moves on once they have.
    void CheckOBB();

private:
    void RunMyScene();
};

}  // namespace wedding
