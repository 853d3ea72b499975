/*
 * Draws nodes into an off-screen target that is also the sprite's own texture, so what clear and
 * paint put there shows wherever the sprite is drawn, and snapshot and save read it back.
 */
#include "engine/scene/render_texture.h"

#include "engine/log.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/services.h"
#include "engine/storage/files.h"

namespace engine {

RenderTexture::RenderTexture()
    : RenderTexture(
          {static_cast<int>(director().designSize().width), static_cast<int>(director().designSize().height)}) {}

RenderTexture::RenderTexture(PixelSize size) : target_(std::make_shared<RenderTarget>(renderer(), size)) {
    setTexture(target_);
}

void RenderTexture::clear() {
    renderer().setTarget(target_.get());
    renderer().clear(kTransparent);
}

void RenderTexture::paint(Node& node) {
    renderer().setTarget(target_.get());
    // The identity leaves out the ancestors' transforms. As a target is set, drawTree does not
    // hold the node back until its pictures are ready.
    node.drawTree({renderer()}, kIdentity);
}

Image RenderTexture::snapshot() const {
    return renderer().readTarget(*target_);
}

bool RenderTexture::save(std::string_view name) const {
    const std::string png = snapshot().encodePng();
    if (png.empty()) logError("cannot save {}: the picture cannot be encoded", name);
    return !png.empty() && files().write(name, png);
}

}  // namespace engine
