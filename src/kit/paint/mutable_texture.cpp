/*
 * Keeps a texture's bytes in memory, edits them there and uploads the changed rows on request.
 * Pixel reads and edits pass through holds, which checks the buffer, the format and the bounds,
 * and then through offsetOf to the bytes. Each edit widens a single range of dirty rows, which
 * apply uploads and empties.
 */
#include "kit/paint/mutable_texture.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderer.h"
#include "kit/paint/pixel_packing.h"

namespace wedding {

std::shared_ptr<ZoTexture2DMutable> ZoTexture2DMutable::initWithData(Bytes data, PixelFormat format, int pixelsWide,
                                                                     int pixelsHigh, Size contentSize) {
    const auto fits = [](int side) { return side > 0 && side <= renderer().maxTextureSide(); };
    if (!fits(pixelsWide) || !fits(pixelsHigh)) return nullptr;
    // A 10 by 4 RGB565 picture needs 2 * 10 * 4 = 80 bytes. A longer buffer passes, while a value
    // that names no format gives 0 and is refused.
    const std::size_t needed = bytesPerPixel(format) * pixelsWide * pixelsHigh;
    if (needed == 0 || data.size() < needed) return nullptr;
    return std::make_shared<ZoTexture2DMutable>(Checked{}, std::move(data), format, PixelSize{pixelsWide, pixelsHigh},
                                                contentSize);
}

// The base class reads the bytes before data_ takes them over, because bases are initialised ahead
// of members.
ZoTexture2DMutable::ZoTexture2DMutable(Checked, Bytes data, PixelFormat format, PixelSize size, Size contentSize)
    : Texture(renderer(), size, format, data.data()),
      data_(std::move(data)),
      contentSize_{std::min(contentSize.width, size.toSize().width),
                   std::min(contentSize.height, size.toSize().height)} {
    Reset_PixelFormat();
}

void ZoTexture2DMutable::Reset_PixelFormat() {
    bytesPerPixel_ = bytesPerPixel(format());
}

bool ZoTexture2DMutable::isEditable() const {
    return !data_.empty() && isPackable(format());
}

// The constructor clips contentSize_ to the texture's size, so a point accepted here has its bytes
// in data_. The test comes before the conversion to whole pixels, which would turn -0.5 into 0.
bool ZoTexture2DMutable::holds(Point point) const {
    return isEditable() && point.x >= 0 && point.y >= 0 && point.x < contentSize_.width &&
           point.y < contentSize_.height;
}

std::size_t ZoTexture2DMutable::offsetOf(int column, int row) const {
    return (static_cast<std::size_t>(row) * pixelSize().width + column) * bytesPerPixel_;
}

// One range covers all changes, so edits in rows 2 and 9 also upload the rows between them. The
// end is exclusive and is 0 while nothing is dirty, so only the first row needs the test.
void ZoTexture2DMutable::markDirty(int firstRow, int endRow) {
    firstDirtyRow_ = isDirty() ? std::min(firstDirtyRow_, firstRow) : firstRow;
    endDirtyRow_ = std::max(endDirtyRow_, endRow);
}

Color ZoTexture2DMutable::pixelAt(Point point) const {
    if (!holds(point)) return kTransparent;
    const glm::ivec2 pixel(point);
    return unpackPixel(format(), &data_[offsetOf(pixel.x, pixel.y)]);
}

bool ZoTexture2DMutable::setPixelAt(Point point, Color color) {
    if (!holds(point)) return false;
    const glm::ivec2 pixel(point);
    packPixel(format(), color, &data_[offsetOf(pixel.x, pixel.y)]);
    markDirty(pixel.y, pixel.y + 1);
    return true;
}

std::span<Color> ZoTexture2DMutable::editRow(int row) {
    // The cast below reads the buffer as colours, which needs a Color to be four bytes that may
    // start at any address.
    static_assert(sizeof(Color) == 4 && alignof(Color) == 1);
    if (format() != PixelFormat::RGBA8888 || !holds({0, row})) return {};
    // The row is marked before the caller writes to it, so apply has to wait until the writing is
    // done. The span points into data_ and must not be used after setTexData.
    markDirty(row, row + 1);
    return {reinterpret_cast<Color*>(&data_[offsetOf(0, row)]), static_cast<std::size_t>(contentSize_.width)};
}

// Pixels beyond contentSize_ are refused by setPixelAt and keep their old bytes.
void ZoTexture2DMutable::fill(Color color) {
    for (int y = 0; y < pixelSize().height; ++y) {
        for (int x = 0; x < pixelSize().width; ++x) setPixelAt({x, y}, color);
    }
}

// With an offset of (5, 0), pixel (0, 0) takes the source's pixel (5, 0). Where the source has
// none, transparent is written.
void ZoTexture2DMutable::copy(const ZoTexture2DMutable& source, Point offset) {
    for (int y = 0; y < pixelSize().height; ++y) {
        for (int x = 0; x < pixelSize().width; ++x) setPixelAt({x, y}, source.pixelAt(Point{x, y} + offset));
    }
}

void ZoTexture2DMutable::apply() {
    if (isDirty() && isEditable()) {
        uploadRows(firstDirtyRow_, endDirtyRow_ - firstDirtyRow_, &data_[offsetOf(0, firstDirtyRow_)]);
    }
    firstDirtyRow_ = endDirtyRow_ = 0;
}

std::shared_ptr<Texture> ZoTexture2DMutable::copyMutable(bool /*ownBuffer*/) const {
    return data_.empty() ? nullptr : std::make_shared<Texture>(renderer(), pixelSize(), format(), data_.data());
}

void ZoTexture2DMutable::setTexData(Bytes data) {
    // The offset of the row after the last is the size of the whole texture: 10 by 4 pixels in
    // RGBA8888 need 160 bytes.
    data_ = data.size() >= offsetOf(0, pixelSize().height) ? std::move(data) : Bytes{};
    markDirty(0, pixelSize().height);
}

ZoTexture2DMutable::Bytes ZoTexture2DMutable::keepData(const void* data, std::size_t length) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return Bytes(bytes, bytes + length);
}

}  // namespace wedding
