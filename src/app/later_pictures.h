#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture_cache.h"

namespace wedding {

/// How many bytes of pixels a scene may have decoded ahead of need: on their own, and with its pictures on the graphics
/// card. Chosen so that the scene that holds most stays within a few MiB of what it held without them.
constexpr engine::TextureCache::AheadLimits kLaterPicturesLimits{.ahead = std::size_t{8} << 20,
                                                                 .withTextures = std::size_t{32} << 20};

/// The pictures that a scene may show after it has been built, such as its popups, swapped items and bursts, in the
/// order in which it first asks for them. The scene tests keep the lists whole: one fails when its scene asks for a
/// picture later that the list lacks.
std::vector<std::string> laterPictures(std::string_view sceneClass);

}  // namespace wedding
