/*
 * Prepares pictures for the graphics card and keeps them there as GL textures. `StoredPicture`
 * does the work that needs no GL: it crops, premultiplies and finds the boxes that help drawing. A
 * `Texture` gets its pixels at once, from an image or raw data, or later through `settle`, which
 * takes them from a job; `allocate` creates the GL texture in each case. The renderer's
 * `textureBytes_` is kept in step from construction to destruction.
 */
#include "engine/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/render/coverage.h"
#include "engine/render/picture_job.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Smaller pictures are drawn as one quad.
constexpr std::size_t kFewestPixelsToCut = 160 * 160;

struct Layout {
    GLenum channels;
    GLenum type;
    std::size_t bytesPerPixel;
};

// Channels serve as both internal format and format, which OpenGL ES 2 requires to be equal. A
// value that matches no case gets the RGBA8888 layout.
Layout layoutOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGB888: return {GL_RGB, GL_UNSIGNED_BYTE, 3};
        case PixelFormat::RGB565: return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
        case PixelFormat::A8: return {GL_ALPHA, GL_UNSIGNED_BYTE, 1};
        case PixelFormat::I8: return {GL_LUMINANCE, GL_UNSIGNED_BYTE, 1};
        case PixelFormat::AI88: return {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 2};
        case PixelFormat::RGBA4444: return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 2};
        case PixelFormat::RGB5A1: return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 2};
        case PixelFormat::RGBA8888: break;
    }
    return {GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

void setFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

/// Columns and rows of an image; the ends are one past the last.
struct Crop {
    int firstColumn, endColumn, firstRow, endRow;

    PixelSize size() const { return {endColumn - firstColumn, endRow - firstRow}; }
};

/// The part that is not transparent, with a clear rim of one pixel so that its edge is filtered smoothly.
Crop visiblePart(const Image& image) {
    const auto shows = [](Color pixel) { return pixel.a != 0; };
    // The bounds start inside out, so the first row that shows something sets them. `endRow` stays
    // 0 if none does, since a found row makes it at least 1.
    Crop crop{image.width(), 0, image.height(), 0};
    for (int y = 0; y < image.height(); ++y) {
        const auto row = image.row(y);
        const auto first = std::find_if(row.begin(), row.end(), shows);
        if (first == row.end()) continue;
        // The base of a reverse iterator is one past the pixel found: in a row that shows in
        // columns 2 to 5, `first` is at 2 and `end` at 6.
        const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
        crop = {std::min(crop.firstColumn, static_cast<int>(first - row.begin())),
                std::max(crop.endColumn, static_cast<int>(end - row.begin())), std::min(crop.firstRow, y), y + 1};
    }
    if (crop.endRow == 0) return {};
    return {std::max(crop.firstColumn - 1, 0), std::min(crop.endColumn + 1, image.width()),
            std::max(crop.firstRow - 1, 0), std::min(crop.endRow + 1, image.height())};
}

}  // namespace

StoredPicture::StoredPicture(Image image) : pixels(std::move(image)) {
    const Crop crop = visiblePart(pixels);
    // Image rows count from the top and `area` from the bottom. In a picture 100 high that shows
    // in rows 10 to 29, the rim makes the crop 9 to 31, so the area starts at 100 - 31 = 69 and is
    // 22 high.
    area = Rect::from({crop.firstColumn, pixels.height() - crop.endRow}, crop.size().toSize());
    pixels.crop(crop.firstColumn, crop.firstRow, crop.size());
    // Tested before premultiplying, which would leave opaque pixels as they are and can then be
    // skipped.
    opaque = std::ranges::all_of(pixels.pixels(), [](Color pixel) { return pixel.a == 255; });
    if (!opaque) {
        for (Color& pixel : pixels.pixels()) pixel = pixel.premultiplied();
    }
    const std::span<const Color> kept = pixels.pixels();
    if (!kept.empty() && std::ranges::all_of(kept, [&](Color pixel) { return pixel == kept.front(); }))
        only = kept.front();
    // The boxes are found in the cropped pixels and moved by the area's origin: with an area at
    // (20, 69), a box at (5, 5) goes to (25, 74).
    const auto inWhole = [&](const Rect& box) { return Rect::from(box.origin() + area.origin(), box.size()); };
    if (!opaque && !only && kept.size() >= kFewestPixelsToCut) {
        std::ranges::transform(coverageOf(pixels), std::back_inserter(coverage), inWhole);
        std::ranges::transform(opaqueBoxesOf(pixels), std::back_inserter(hiding), inWhole);
    }
    // With no pixels kept, `all_of` holds as well, so the check for emptiness keeps a wholly
    // transparent picture from claiming a box.
    if (opaque && !kept.empty()) hiding.push_back(area);
}

// `size_` stays that of the whole image, although `store` uploads the cropped part; `storedArea_`
// tells where that part lies.
Texture::Texture(Renderer& renderer, Image image, std::string name)
    : renderer_(renderer), name_(std::move(name)), size_(image.size()) {
    store(StoredPicture(std::move(image)));
}

Texture::Texture(Renderer& renderer, PixelSize size, std::string name, std::shared_ptr<PictureJob> job)
    // Counted as if whole from the start, so that the memory a scene takes does not depend on how fast workers are.
    : renderer_(renderer),
      name_(std::move(name)),
      size_(size),
      bytes_(4 * size.width * size.height),
      job_(std::move(job)) {
    renderer_.textureBytes_ += bytes_;
}

Texture::Texture(Renderer& renderer, PixelSize size, PixelFormat format, const void* pixels)
    : renderer_(renderer),
      size_(size),
      format_(format),
      storedArea_(Rect::from({0, 0}, size.toSize())),
      visibleArea_(storedArea_) {
    allocate(size, pixels);
}

Texture::~Texture() {
    if (job_) job_->abandon();
    // Must come before the GL texture is deleted. If the pixels never came, `bytes_` still holds
    // the estimate added at construction, so the total comes out even, and `id_` is 0, which
    // `glDeleteTextures` ignores.
    renderer_.finishDrawsOf(*this);
    renderer_.textureBytes_ -= bytes_;
    glDeleteTextures(1, &id_);
}

void Texture::bind(bool filtered) const {
    glBindTexture(GL_TEXTURE_2D, id_);
    // The filter belongs to the bound texture, so binding comes first. It is set when the wish
    // changes; `filtered_` starts as true to match the `GL_LINEAR` of `allocate`.
    if (std::exchange(filtered_, filtered) != filtered) setFilter(filtered ? GL_LINEAR : GL_NEAREST);
}

void Texture::settle() {
    if (!job_) return;
    StoredPicture* picture = job_->await();
    job_.reset();
    // The estimate is taken back before `allocate` counts what is really stored: a picture of 100
    // by 50 goes from 20000 bytes to 3200 if 40 by 20 pixels are kept. A failed one counts nothing
    // from here on.
    renderer_.textureBytes_ -= std::exchange(bytes_, 0);
    if (picture) store(std::move(*picture));
}

void Texture::store(StoredPicture picture) {
    storedArea_ = visibleArea_ = picture.area;
    coverage_ = std::move(picture.coverage);
    hiding_ = std::move(picture.hiding);
    opaque_ = picture.opaque;
    only_ = picture.only;
    allocate(picture.pixels.size(), picture.pixels.pixels().data());
}

// Waits without uploading or letting go of the job, so the const getters can look at the result
// before `settle` has run.
const StoredPicture* Texture::comingPicture() const {
    return job_ ? job_->await() : nullptr;
}

const Rect& Texture::storedArea() const {
    const StoredPicture* coming = comingPicture();
    return coming ? coming->area : storedArea_;
}

bool Texture::isOpaque() const {
    const StoredPicture* coming = comingPicture();
    return coming ? coming->opaque : opaque_;
}

void Texture::allocate(PixelSize size, const void* pixels) {
    const Layout layout = layoutOf(format_);
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    setFilter(GL_LINEAR);
    // OpenGL ES 2 samples textures whose sides are not powers of two only with clamped edges and a
    // filter without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout.channels), size.width, size.height, 0, layout.channels,
                 layout.type, pixels);
    bytes_ = layout.bytesPerPixel * size.width * size.height;
    renderer_.textureBytes_ += bytes_;
}

void Texture::uploadRows(int first, int count, const void* pixels) {
    // Has to precede the change of pixels, as draws not yet finished count on the old ones.
    renderer_.finishDrawsOf(*this);
    const Layout layout = layoutOf(format_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are written at the full `size_.width`, which fits raw textures because they are stored
    // uncropped.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size_.width, count, layout.channels, layout.type, pixels);
}

}  // namespace engine
