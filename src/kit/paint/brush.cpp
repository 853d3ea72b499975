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

/// The part of the mask that something of this size touches.
PixelSize maskPart(Size size) {
    const auto side = [](float length) {
        return static_cast<int>(std::clamp<float>(std::ceil(length), 0, Brush::kMaxSide));
    };
    return {side(size.width), side(size.height)};
}

}  // namespace

Brush::Brush(std::string_view file, int alphaThreshold, Reach reach)
    : picture_(textures().loadImage(file).value_or(Image{})), alphaThreshold_(alphaThreshold), reach_(reach) {}

void Brush::takeMask(float scale) {
    const Size whole = picture_.size().toSize();
    size_ = {whole.width * scale, whole.height * scale};
    const PixelSize part = maskPart(size_);
    // A row or column that the picture covers only in part belongs to the stamp as much as the others: a stroke
    // repeats its stamps side by side, so one left out would draw a bare line through the whole stroke.
    for (int y = 0; y < part.height; ++y) {
        for (int x = 0; x < part.width; ++x) mask_[y][x] = smoothAlphaAt(picture_, (Point{x, y} + 0.5f) / scale);
    }
    extent_ = reach_ == Reach::WholePicture ? maskPart(whole) : part;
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
