#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    /// Each channel multiplied by the other colour's, as a tint does it.
    constexpr Color tinted(Color tint) const {
        return {multiply(r, tint.r), multiply(g, tint.g), multiply(b, tint.b), multiply(a, tint.a)};
    }
    /// The form that textures and the renderer use: red, green and blue scaled by alpha.
    constexpr Color premultiplied() const { return tinted({a, a, a, 255}); }
    bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t multiply(unsigned x, unsigned y) {
        const unsigned product = x * y + 128;
        return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);  // rounds x * y / 255
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
