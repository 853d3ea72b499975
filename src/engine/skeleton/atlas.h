#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// An image that holds pictures.
struct AtlasPage {
    std::string file;
    PixelSize size;
};

/// Says where named pictures lie on its pages.
struct Atlas {
    struct Region {
        int page = 0;
        /// In pixels from the page's lower-left corner, and never empty.
        Rect area;
    };

    std::vector<AtlasPage> pages;
    std::map<std::string, Region, std::less<>> regions;
};

/// Reads the text of an atlas file: pages, each followed by its upright, untrimmed regions. Throws `FormatError`.
Atlas parseAtlas(std::string_view text);

}  // namespace engine
