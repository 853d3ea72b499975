#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

/// Says where named pictures lie on one image, its page.
struct Atlas {
    /// The image's file name.
    std::string page;
    PixelSize pageSize;
    /// In pixels from the page's lower-left corner. None is empty.
    std::map<std::string, Rect, std::less<>> regions;
};

/// Reads the text of an atlas file: one page of upright, untrimmed regions. Throws `FormatError`.
Atlas parseAtlas(std::string_view text);

}  // namespace engine
