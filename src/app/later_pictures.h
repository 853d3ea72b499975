#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wedding {

/// How many bytes of pixels the pictures of a scene may take, on the graphics card and decoded ahead of need.
constexpr std::size_t kPictureCeiling = std::size_t{32} << 20;

/// The pictures that a scene may show after it has been built, such as its popups, swapped items and bursts, in the
/// order in which it first asks for them. The scene tests keep the lists whole: one fails when its scene asks for a
/// picture later that the list lacks.
std::vector<std::string> laterPictures(std::string_view sceneClass);

}  // namespace wedding
