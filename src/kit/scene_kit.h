#pragma once

// The part of the kit that nearly every scene's source file uses.
#include <fmt/core.h>

#include "kit/bursts.h"
#include "kit/counters.h"
#include "kit/gates.h"
#include "kit/motions.h"
#include "kit/navigation.h"
#include "kit/scene_frame.h"
#include "kit/shared_state.h"
#include "kit/sounds.h"
#include "kit/sprites.h"
#include "kit/voice.h"
