#pragma once

#include <vector>

#include "kit/navigation.h"

namespace wedding {

/// The scene id of each level, in order.
std::vector<int> levelList();

/// What the director does besides its own work at every change of scene.
void sceneChangeHook(Scene* outgoing, Scene& incoming);

}  // namespace wedding
