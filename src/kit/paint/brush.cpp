#include "kit/paint/brush.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture_cache.h"

namespace wedding {
namespace {

/// The alpha at a point counted from the lower-left corner, smoothed as a sprite would show it.
std::uint8_t smoothAlphaAt(const Image& picture, Point point) {
    const auto alpha = [&](int x, int y) -> float {
        return picture
            .at(std::clamp(x, 0, picture.width() - 1), std::clamp(picture.height() - 1 - y, 0, picture.height() - 1))
            .a;
    };
    const int x = static_cast<int>(std::floor(point.x - 0.5f));
    const int y = static_cast<int>(std::floor(point.y - 0.5f));
    const Point share = point - 0.5f - Point{x, y};
    const float below = std::lerp(alpha(x, y), alpha(x + 1, y), share.x);
    const float above = std::lerp(alpha(x, y + 1), alpha(x + 1, y + 1), share.x);
    return static_cast<std::uint8_t>(std::lround(std::lerp(below, above, share.y)));
}

enum class Cover { Reached, Whole };

/// The pixels of the mask that something of this size reaches into, or that it covers whole.
PixelSize maskPart(Size size, Cover cover) {
    const auto side = [cover](float length) {
        const float pixels = cover == Cover::Whole ? std::floor(length) : std::ceil(length);
        return static_cast<int>(std::clamp<float>(pixels, 0, Brush::kMaxSide));
    };
    return {side(size.width), side(size.height)};
}

}  // namespace

Brush::Brush(std::string_view file, int alphaThreshold, Reach reach)
    : picture_(textures().loadImage(file).value_or(Image{})), alphaThreshold_(alphaThreshold), reach_(reach) {}

void Brush::takeMask(float scale) {
    const Size whole = picture_.size().toSize();
    size_ = {whole.width * scale, whole.height * scale};
    // Only the pixels that the scaled picture covers whole are drawn anew. The row and the column that it covers in
    // part keep what an earlier, larger picture left there: cleared, or with the thin rim of a round picture, they
    // would leave a bare line through a stroke, between this picture and the larger one's outline around it.
    const PixelSize drawn = maskPart(size_, Cover::Whole);
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) mask_[y][x] = smoothAlphaAt(picture_, (Point{x, y} + 0.5f) / scale);
    }
    extent_ = maskPart(reach_ == Reach::WholePicture ? whole : size_, Cover::Reached);
    findRuns();
}

void Brush::findRuns() {
    runs_.clear();
    for (int y = 0; y < extent_.height; ++y) {
        for (int x = 0; x < extent_.width; ++x) {
            if (mask_[y][x] <= alphaThreshold_) continue;
            const bool continues = x > 0 && mask_[y][x - 1] > alphaThreshold_;
            if (!continues) runs_.push_back({y, x, x});
            runs_.back().lastX = x;
        }
    }
}

}  // namespace wedding
