#pragma once

#include "engine/render/image.h"
#include "engine/scene/sprite.h"

namespace engine {

class RenderTarget;

/// A canvas that nodes can be drawn on. It starts transparent, keeps its content, and is shown like any sprite.
class RenderTexture : public Sprite {
public:
    /// As large as the design space, whatever the surface.
    RenderTexture();
    explicit RenderTexture(PixelSize size);

    void clear();
    /// Draws a visible node and its children now, by its own transform only. Runs of one picture are batched.
    void paint(Node& node);
    /// What has been drawn: upright, with straight alpha.
    Image snapshot() const;
    /// Saves the snapshot as a PNG file in the writable folder. Logs a failure.
    [[nodiscard]] bool save(std::string_view name) const;

private:
    std::shared_ptr<RenderTarget> target_;
};

}  // namespace engine
