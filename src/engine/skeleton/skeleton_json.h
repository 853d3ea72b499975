#pragma once

#include <string_view>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// Reads the text of a skeleton's JSON file, with all its lengths multiplied by `scale`. Throws `FormatError`.
SkeletonData parseSkeleton(std::string_view text, const Atlas& atlas, float scale = 1);

}  // namespace engine
