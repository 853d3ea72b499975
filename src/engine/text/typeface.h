#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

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

    /// Laying text out measures the same starts of it many times, so each width is kept for a while.
    float width(std::string_view line) const;
    float lineHeight() const;
    /// One line in white, with its top at the top of the image. Empty if there is nothing to see.
    Image rasterise(const std::string& line, Point pixelsPerEm) const;

private:
    struct Faces;
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    std::unique_ptr<Faces> faces_;
    mutable std::unordered_map<std::string, float, StringHash, std::equal_to<>> widths_;
};

}  // namespace engine
