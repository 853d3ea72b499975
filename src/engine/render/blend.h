#pragma once

namespace engine {

/// How a drawn pixel meets the one below it: drawn * source + below * destination, alpha included.
struct Blend {
    enum class Factor { Zero, One, SourceAlpha, OneMinusSourceAlpha, OneMinusSourceColor };

    Factor source;
    Factor destination;

    bool operator==(const Blend&) const = default;
};

/// Lays premultiplied colours over what is there.
inline constexpr Blend kBlendNormal{Blend::Factor::One, Blend::Factor::OneMinusSourceAlpha};
/// Adds light.
inline constexpr Blend kBlendAdditive{Blend::Factor::One, Blend::Factor::One};
/// Cuts a hole where the picture is white.
inline constexpr Blend kBlendCut{Blend::Factor::Zero, Blend::Factor::OneMinusSourceColor};
/// Cuts a hole where the picture is opaque, whatever its colour.
inline constexpr Blend kBlendErase{Blend::Factor::Zero, Blend::Factor::OneMinusSourceAlpha};
/// Overwrites what is there.
inline constexpr Blend kBlendReplace{Blend::Factor::One, Blend::Factor::Zero};

}  // namespace engine
