#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace engine {

/// Room for pixels that is given back to the system as soon as it is freed, when it is large. The heap would keep it,
/// and a worker's heap keeps what its pictures took until the heap's end is freed too.
void* allocatePixels(std::size_t bytes);
void freePixels(void* pixels, std::size_t bytes);

template <class T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <class U>
    explicit PixelAllocator(const PixelAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocatePixels(count * sizeof(T))); }
    void deallocate(T* pixels, std::size_t count) { freePixels(pixels, count * sizeof(T)); }
    bool operator==(const PixelAllocator& /*other*/) const { return true; }
};

/// Pixels in memory as a picture file holds them: the top row first, with straight alpha.
class Image {
public:
    Image() = default;
    explicit Image(PixelSize size, Color fill = kTransparent);

    /// Reads a PNG or JPEG file's bytes. On failure `error` says why. Any thread may call it.
    static std::optional<Image> decode(std::string_view bytes, std::string& error);
    /// The size that a PNG or JPEG file's header gives, found at once. It refuses files as `decode` does, except those
    /// whose damage only decoding shows.
    static std::optional<PixelSize> measure(std::string_view bytes, std::string& error);
    /// The bytes of a PNG file; empty if the image cannot be encoded.
    std::string encodePng() const;

    /// Keeps only the part of that size that starts at a column and row, in the memory that it has.
    void crop(int firstColumn, int firstRow, PixelSize size);

    PixelSize size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }

    Color& at(int column, int row) { return pixels_[index(column, row)]; }
    Color at(int column, int row) const { return pixels_[index(column, row)]; }
    std::span<Color> row(int row) { return pixels().subspan(index(0, row), size_.width); }
    std::span<const Color> row(int row) const { return pixels().subspan(index(0, row), size_.width); }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }

private:
    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row) * size_.width + column; }

    PixelSize size_;
    std::vector<Color, PixelAllocator<Color>> pixels_;
};

}  // namespace engine
