#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

/// Reads a whole PNG file of any colour type, depth and interlacing, checking every chunk's checksum. On failure
/// `error` says why. The caller has made sure that the size in its header is one worth decoding. It keeps no state, so
/// several threads may call it at once.
std::optional<Image> decodePng(std::string_view bytes, std::string& error);

}  // namespace engine
