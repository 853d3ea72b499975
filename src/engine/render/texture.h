#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Image;
class Renderer;

/// Layouts of raw pixel data.
enum class PixelFormat { RGBA8888 = 2, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1 };

/// A picture on the graphics card. Its first row is shown at the top, and its colours are premultiplied.
class Texture {
public:
    /// Keeps only the part of the image that is not transparent; `name` is the file it came from.
    Texture(Renderer& renderer, Image image, std::string name = {});
    /// Takes raw, tightly packed pixels as they are. Without `pixels` the content is undefined.
    Texture(Renderer& renderer, PixelSize size, PixelFormat format, const void* pixels);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces all pixels of a texture that was made from raw ones.
    void upload(const void* pixels) { uploadRows(0, size_.height, pixels); }
    /// The same for some whole rows; `pixels` starts at the first of them.
    void uploadRows(int first, int count, const void* pixels);

    const std::string& name() const { return name_; }
    PixelSize pixelSize() const { return size_; }
    Size size() const { return size_.toSize(); }
    PixelFormat format() const { return format_; }
    /// The part of the picture that is stored, counted from its lower-left corner. The rest is transparent.
    const Rect& storedArea() const { return storedArea_; }
    bool isOpaque() const { return opaque_; }
    /// The graphics driver's name for it.
    unsigned id() const { return id_; }

protected:
    /// Promises that nothing outside `area` shows, which saves drawing it.
    void setVisibleArea(const Rect& area) { visibleArea_ = area; }
    const Rect& visibleArea() const { return visibleArea_; }

private:
    friend class Renderer;

    void allocate(PixelSize size, const void* pixels);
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
    bool opaque_ = false;
    mutable bool filtered_ = true;
    std::size_t bytes_ = 0;
    unsigned id_ = 0;
};

}  // namespace engine
