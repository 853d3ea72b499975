#pragma once

#include <string_view>

#include "kit/prelude.h"

namespace wedding {

/// What the introduction card tells before a scene.
struct Introduction {
    std::string_view narration;
    /// The time that the card allows for the narration.
    Seconds length;
    std::string_view text;
};

/// Null for a scene id that has none.
const Introduction* findIntroduction(int sceneId);

}  // namespace wedding
