#pragma once

// What nearly every file of the game needs of the engine.
#include "engine/action/actions.h"
#include "engine/audio/audio.h"
#include "engine/random.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/services.h"

namespace wedding {

using namespace engine;

}  // namespace wedding
