#pragma once

#include <optional>
#include <vector>

#include "kit/navigation.h"

namespace wedding {

/// The scene id of each level, in order.
std::vector<int> levelList();

/// How the scene switch changes to a scene: through a round fade, or at once.
std::optional<Transition> transitionInto(SceneId id);

/// What the director does besides its own work at every change of scene.
void sceneChangeHook(Scene* outgoing, Scene& incoming);

}  // namespace wedding
