#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "kit/prelude.h"

namespace wedding {

/// A texture whose pixels stay in memory, where they can be read and changed. Nothing shows before `apply()`.
/// Points count columns and rows of the buffer. RGB888, I8 and AI88 textures show, but cannot be read or changed.
class ZoTexture2DMutable : public Texture {
    struct Checked {};

public:
    using Bytes = std::vector<std::uint8_t>;

    /// Takes over `data`, of which `contentSize` can be read and changed. Null if no such texture can be made.
    static std::shared_ptr<ZoTexture2DMutable> initWithData(Bytes data, PixelFormat format, int pixelsWide,
                                                            int pixelsHigh, Size contentSize);
    ZoTexture2DMutable(Checked, Bytes data, PixelFormat format, PixelSize size, Size contentSize);

    /// Transparent where there is no pixel to read.
    Color pixelAt(Point point) const;
    /// False where there is no pixel to change.
    bool setPixelAt(Point point, Color color);
    /// One row of an RGBA8888 texture, to be changed in bulk; empty if there is none.
    std::span<Color> editRow(int row);
    void fill(Color color);
    /// Gives each pixel the colour that `source` has `offset` further on.
    void copy(const ZoTexture2DMutable& source, Point offset);
    /// Uploads the rows that have changed.
    void apply();
    bool isDirty() const { return firstDirtyRow_ < endDirtyRow_; }
    using Texture::setVisibleArea;

    /// An ordinary texture with the pixels of this one; null without a buffer. It shares nothing either way.
    std::shared_ptr<Texture> copyMutable(bool ownBuffer) const;
    std::shared_ptr<Texture> copy() const { return copyMutable(true); }

    const Bytes& getTexData() const { return data_; }
    /// Data that is too short for the texture leaves it without a buffer.
    void setTexData(Bytes data);
    /// A copy of `length` bytes, for `setTexData`.
    static Bytes keepData(const void* data, std::size_t length);

    /// Takes the bytes of a pixel from the format again.
    void Reset_PixelFormat();
    /// The buffer and the size stay as long as the texture does, so these have nothing to do.
    void releaseData() {}
    void Reset_Size() {}
    void restore() {}

private:
    bool isEditable() const;
    bool holds(Point point) const;
    std::size_t offsetOf(int column, int row) const;
    void markDirty(int firstRow, int endRow);

    Bytes data_;
    Size contentSize_;
    std::size_t bytesPerPixel_ = 0;
    int firstDirtyRow_ = 0;
    int endDirtyRow_ = 0;
};

}  // namespace wedding
