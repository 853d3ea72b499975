#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

// The centre diamond's pictures at the size of the close-up, by the number of its shape.
namespace wedding {

/// The pale stone that takes the tint. Its outline also cuts the masks.
inline std::string diamondBackImage(int shape) {
    return fmt::format("p2_Dimond__{}middle-diamond-back-part.png", shape);
}

/// The light and the rim.
inline std::string diamondTopImage(int shape) {
    return fmt::format("p2_Dimond__{}middle-diamond-up-part.png", shape);
}

inline constexpr std::string_view kDiamondCollarImage = "p2_Dimond___middle-diamond-up-part.png";

}  // namespace wedding
