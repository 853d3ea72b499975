#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

/// An open font file. It measures in ems, so a layout is the same at every size and on every surface.
class Typeface {
public:
    /// Null for a missing or damaged file, which is reported.
    static std::unique_ptr<Typeface> load(std::string_view file);

    /// Use `load`.
    explicit Typeface(std::string bytes);
    ~Typeface();

    float width(std::string_view line) const;
    float lineHeight() const;
    /// One line in white, with its top at the top of the image. Empty if there is nothing to see.
    Image rasterise(const std::string& line, Point pixelsPerEm) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace engine
