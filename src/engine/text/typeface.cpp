#include "engine/text/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/journal.h"
#include "engine/platform/sdl_handle.h"
#include "engine/services.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Face = Handle<TTF_Font, TTF_CloseFont>;

/// Large enough that rounding to whole pixels does not show in a measurement.
constexpr float kMeasuringEm = 512;
/// Enough for the longest text that the game lays out, at every size it tries.
constexpr std::size_t kWidthsKept = 4096;

/// The library counts its users.
struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

// Point sizes are whole numbers and the same both ways, so the size is given as the resolution of a 1-point font.
Face openFace(std::string_view bytes, Point pixelsPerEm) {
    const auto dotsPerInch = [](float pixels) {
        return static_cast<unsigned>(std::max(std::lround(pixels * 72), 72L));
    };
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    Face face(TTF_OpenFontDPIRW(stream, /*freesrc=*/1, 1, dotsPerInch(pixelsPerEm.x), dotsPerInch(pixelsPerEm.y)));
    if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return face;
}

Image toImage(const SDL_Surface& surface) {
    Image image({surface.w, surface.h});
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels().data(), surface.w * 4);
    return image;
}

}  // namespace

struct Typeface::Faces {
    Library library;
    std::string bytes;
    Face measuring;
};

std::unique_ptr<Typeface> Typeface::load(std::string_view file) {
    auto bytes = files().read(file);
    if (!bytes) return nullptr;
    auto typeface = std::make_unique<Typeface>(std::move(*bytes));
    if (typeface->faces_->measuring) return typeface;
    journal().reportBadAsset(file, "it is not a usable font file");
    return nullptr;
}

Typeface::Typeface(std::string bytes) : faces_(std::make_unique<Faces>()) {
    faces_->bytes = std::move(bytes);
    faces_->measuring = openFace(faces_->bytes, Point{kMeasuringEm});
}

Typeface::~Typeface() = default;

float Typeface::width(std::string_view line) const {
    if (const auto known = widths_.find(line); known != widths_.end()) return known->second;
    // A label whose text keeps changing would otherwise keep every width it ever had.
    if (widths_.size() >= kWidthsKept) widths_.clear();
    int pixels = 0;
    TTF_SizeUTF8(faces_->measuring.get(), std::string(line).c_str(), &pixels, nullptr);
    const float width = static_cast<float>(pixels) / kMeasuringEm;
    widths_.emplace(line, width);
    return width;
}

float Typeface::lineHeight() const {
    return static_cast<float>(TTF_FontLineSkip(faces_->measuring.get())) / kMeasuringEm;
}

Image Typeface::rasterise(const std::string& line, Point pixelsPerEm) const {
    const Face face = openFace(faces_->bytes, pixelsPerEm);
    if (!face) return {};
    const SurfaceHandle surface(TTF_RenderUTF8_Blended(face.get(), line.c_str(), {255, 255, 255, 255}));
    return surface ? toImage(*surface) : Image{};
}

}  // namespace engine
