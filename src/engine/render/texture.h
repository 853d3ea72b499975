#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/image.h"

namespace engine {

class PictureJob;
class Renderer;

/// Layouts of raw pixel data.
enum class PixelFormat { RGBA8888 = 2, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1 };

/// A picture made ready for the graphics card without touching it, so that any thread can make one: only the part that
/// is not transparent is kept, premultiplied.
struct StoredPicture {
    explicit StoredPicture(Image image);

    Image pixels;
    /// Where the pixels lie in the whole picture, counted from its lower-left corner.
    Rect area;
    /// If there are any, nothing shows outside these boxes.
    std::vector<Rect> coverage;
    /// Boxes in which it is opaque, counted as `area`.
    std::vector<Rect> hiding;
    bool opaque = false;
    /// The colour of every pixel kept, if they all have the same.
    std::optional<Color> only;
};

/// A picture on the graphics card. Its first row is shown at the top, and its colours are premultiplied.
class Texture {
public:
    /// Keeps only the part of the image that is not transparent; `name` is the file it came from.
    Texture(Renderer& renderer, Image image, std::string name = {});
    /// A picture whose pixels a worker is preparing. Until they come it has its size and shows nothing.
    Texture(Renderer& renderer, PixelSize size, std::string name, std::shared_ptr<PictureJob> job);
    /// Takes raw, tightly packed pixels as they are. Without `pixels` the content is undefined.
    Texture(Renderer& renderer, PixelSize size, PixelFormat format, const void* pixels);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Whether its pixels are on the graphics card, or have failed to come.
    bool isReady() const { return !job_; }
    /// Waits for the pixels that are on their way and uploads them.
    void settle();

    /// Replaces all pixels of a texture that was made from raw ones.
    void upload(const void* pixels) { uploadRows(0, size_.height, pixels); }
    /// The same for some whole rows; `pixels` starts at the first of them.
    void uploadRows(int first, int count, const void* pixels);

    const std::string& name() const { return name_; }
    PixelSize pixelSize() const { return size_; }
    Size size() const { return size_.toSize(); }
    PixelFormat format() const { return format_; }
    /// The part of the picture that is stored, counted from its lower-left corner. The rest is transparent. This and
    /// `isOpaque` wait for pixels that are on their way.
    const Rect& storedArea() const;
    bool isOpaque() const;
    /// The graphics driver's name for it.
    unsigned id() const { return id_; }

protected:
    /// Promises that nothing outside `area` shows, which saves drawing it.
    void setVisibleArea(const Rect& area) { visibleArea_ = area; }
    const Rect& visibleArea() const { return visibleArea_; }

private:
    friend class Renderer;

    void store(StoredPicture picture);
    void allocate(PixelSize size, const void* pixels);
    /// Null unless its pixels are on their way, or if they have failed to come.
    const StoredPicture* comingPicture() const;
    /// Makes it the texture that is drawn, with or without blending between neighbouring pixels.
    void bind(bool filtered) const;

    Renderer& renderer_;
    std::string name_;
    PixelSize size_;
    PixelFormat format_ = PixelFormat::RGBA8888;
    Rect storedArea_;
    Rect visibleArea_;
    /// If there are any, nothing shows outside these boxes.
    std::vector<Rect> coverage_;
    /// Boxes in which it is opaque.
    std::vector<Rect> hiding_;
    bool opaque_ = false;
    std::optional<Color> only_;
    mutable bool filtered_ = true;
    std::size_t bytes_ = 0;
    unsigned id_ = 0;
    std::shared_ptr<PictureJob> job_;
};

}  // namespace engine
