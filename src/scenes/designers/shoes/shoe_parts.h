#pragma once

#include "kit/scene_frame.h"

// What the three shoe steps agree on: the parts, where they stand, and which of their designs are on the shoe.
namespace wedding {

/// The alternative heel is a wedge that takes the place of both sole and heel.
enum ShoePart { kSole, kHeel, kAlternativeHeel, kDesign, kShoePartCount };

/// Where a picture of the shoe stands.
struct ShoePlace {
    Point position;
    int z;
};

inline constexpr ShoePlace kShoeBodyPlace{{553, 457}, 2};
inline constexpr ShoePlace kShoePartPlaces[kShoePartCount] = {
    {{553, 352}, 1}, {{384, 369}, 1}, {{554, 353}, 1}, {{523, 517}, 2}};

inline constexpr FrameTraits kShoeStepTraits{.reportPrefix = "Selvarine"};
inline constexpr std::string_view kShoeRoom = "ShoesDesign_Bg_1.png";
/// The painted shoe, in the writable folder.
inline constexpr std::string_view kPaintedShoe = "Shoes.png";

/// The previous button of the first two steps, which no finger can reach.
NavButton parkedPreviousButton();

/// The design of a part that is not on the shoe. The others count from 1.
inline constexpr int kNoDesign = 0;

/// The design that a part has on a new shoe.
constexpr int firstDesign(int part) {
    return part == kAlternativeHeel ? kNoDesign : 1;
}

/// A part's design, from the settings.
int storedDesign(int part);
/// Leaves flushing the settings to the caller.
void storeDesign(int part, int design);

}  // namespace wedding
