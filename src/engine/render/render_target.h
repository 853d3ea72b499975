#pragma once

#include "engine/render/texture.h"

namespace engine {

/// A texture that can be drawn into, one unit to a pixel. It starts transparent and keeps what is drawn.
class RenderTarget : public Texture {
public:
    RenderTarget(Renderer& renderer, PixelSize size);
    ~RenderTarget() override;

private:
    friend class Renderer;

    /// Most targets never clip, so the stencil buffer is made on first need. The target must be bound.
    void ensureStencil();
    /// Only the part that has been drawn into since the last clearing is worth showing.
    void notePainted(const Rect& box);

    Renderer& owner_;
    unsigned framebuffer_ = 0;
    unsigned stencilBuffer_ = 0;
};

}  // namespace engine
