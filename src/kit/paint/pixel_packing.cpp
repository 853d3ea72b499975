/*
 * Converts between a colour with eight bits a channel and the bytes of one pixel. RGB565, RGBA4444
 * and RGB5A1 are put together as a 16-bit word with red in the top bits, and these lose low bits
 * on the way, so a colour may come back slightly changed.
 */
#include "kit/paint/pixel_packing.h"

#include <cstring>

namespace wedding {
namespace {

using engine::Color;
using engine::PixelFormat;
using enum PixelFormat;

// Copied bytewise, since a pixel in a byte buffer need not start on a two-byte boundary. The word
// keeps the machine's own byte order.
void storeWord(int value, std::uint8_t* pixel) {
    const auto word = static_cast<std::uint16_t>(value);
    std::memcpy(pixel, &word, sizeof word);
}

int loadWord(const std::uint8_t* pixel) {
    std::uint16_t word = 0;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

Color rgba(int r, int g, int b, int a) {
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace

std::size_t bytesPerPixel(PixelFormat format) {
    switch (format) {
        case RGBA8888: return 4;
        case RGB888: return 3;
        case RGB565:
        case RGBA4444:
        case RGB5A1:
        case AI88: return 2;
        case A8:
        case I8: return 1;
    }
    return 0;
}

bool isPackable(PixelFormat format) {
    return format == RGBA8888 || format == RGB565 || format == A8 || format == RGBA4444 || format == RGB5A1;
}

void packPixel(PixelFormat format, Color color, std::uint8_t* pixel) {
    const auto [r, g, b, a] = color;
    switch (format) {
        case RGBA8888: std::memcpy(pixel, &color, sizeof color); break;
        case A8: *pixel = a; break;
        // Each channel drops its low bits and moves into place: (255, 128, 8) becomes 31 << 11 |
        // 32 << 5 | 1, which is 0xFC01.
        case RGB565: storeWord((r >> 3) << 11 | (g >> 2) << 5 | b >> 3, pixel); break;
        case RGBA4444: storeWord((r >> 4) << 12 | (g >> 4) << 8 | (b >> 4) << 4 | a >> 4, pixel); break;
        // Alpha has a single bit, so 1 already counts as opaque and reads back as 255.
        case RGB5A1: storeWord((r >> 3) << 11 | (g >> 3) << 6 | (b >> 3) << 1 | (a != 0 ? 1 : 0), pixel); break;
        default: break;
    }
}

Color unpackPixel(PixelFormat format, const std::uint8_t* pixel) {
    const int v = bytesPerPixel(format) == 2 ? loadWord(pixel) : 0;
    switch (format) {
        case RGBA8888: return {pixel[0], pixel[1], pixel[2], pixel[3]};
        case A8: return engine::kWhite.withAlpha(*pixel);
        // The dropped bits come back as 0, so white returns as (248, 252, 248). No alpha is
        // stored, hence the fixed 255.
        case RGB565: return rgba(v >> 8 & 0xF8, v >> 3 & 0xFC, v << 3 & 0xF8, 255);
        // Times 17 repeats the four bits, so 15 becomes 255 and 8 becomes 136.
        case RGBA4444: return rgba((v >> 12) * 17, (v >> 8 & 15) * 17, (v >> 4 & 15) * 17, (v & 15) * 17);
        case RGB5A1: return rgba(v >> 8 & 0xF8, v >> 3 & 0xF8, v << 2 & 0xF8, (v & 1) * 255);
        default: return engine::kTransparent;
    }
}

}  // namespace wedding
