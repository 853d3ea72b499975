#pragma once

#include <string_view>

#include "kit/prelude.h"

// What the bath's story and its tools have in common.
namespace wedding::bath {

inline constexpr std::string_view kAskForShampoo = "Apply the shampoo.mp3";
inline constexpr std::string_view kAskForGel = "Add the shower gel into tub.mp3";
inline constexpr std::string_view kAskForSoap = "Apply some soap.mp3";
inline constexpr std::string_view kAskForTowel = "Wipe it well.mp3";
inline constexpr std::string_view kAskForPetals = "Add some flowers petals into the bathtub.mp3";
inline constexpr std::string_view kAskForBubbles = "Make some bubble in the tub.mp3";

/// The opacities of a thing that is worth taking, and of a chosen item or a towel with nothing to dry.
inline constexpr int kLit = 255;
inline constexpr int kDimmed = 150;

inline constexpr Point kShowerRest{372, 707};
inline constexpr int kShowerRestZ = 1;
inline constexpr int kInHandZ = 100;

}  // namespace wedding::bath
