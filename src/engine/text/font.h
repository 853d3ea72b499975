#pragma once

#include <string>

namespace engine {

/// A TrueType file at a size in design units.
struct Font {
    std::string file;
    float size = 0;

    /// Stands in for a device's own fonts, which differ from one device to the next.
    static Font system(float size) { return {"fallback.ttf", size}; }
};

}  // namespace engine
