#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/color.h"
#include "engine/render/texture.h"

namespace wedding {

/// 0 for a value that names no format.
std::size_t bytesPerPixel(engine::PixelFormat format);
/// Whether the two functions below know the format.
bool isPackable(engine::PixelFormat format);
/// Stores a colour in one pixel, dropping the bits that the format has no room for.
void packPixel(engine::PixelFormat format, engine::Color color, std::uint8_t* pixel);
engine::Color unpackPixel(engine::PixelFormat format, const std::uint8_t* pixel);

}  // namespace wedding
