#pragma once

#include <string_view>

#include "engine/seconds.h"

namespace engine {

/// How long an MP3 file plays, from its frame headers alone. 0 when the bytes are no MP3 sound.
Seconds mp3Length(std::string_view bytes);

}  // namespace engine
