/*
 * Gives a texture a framebuffer, so that the renderer can draw into it. Construction leaves the
 * target bound and cleared to transparent. The renderer then widens the visible area as quads are
 * queued, and drawTexture later shows nothing outside that area.
 */
#include "engine/render/render_target.h"

#include <GLES2/gl2.h>

#include "engine/render/renderer.h"

namespace engine {

RenderTarget::RenderTarget(Renderer& renderer, PixelSize size)
    : Texture(renderer, size, PixelFormat::RGBA8888, nullptr), owner_(renderer) {
    glGenFramebuffers(1, &framebuffer_);
    owner_.setTarget(this);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id(), 0);
    owner_.clear(kTransparent);
}

RenderTarget::~RenderTarget() {
    // Switching away flushes the quads still queued for this target, so it has to happen while the
    // framebuffer exists.
    if (owner_.target() == this) owner_.setTarget(nullptr);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencilBuffer_);
}

void RenderTarget::notePainted(const Rect& box) {
    constexpr float kRim = 2;  // for rounding to pixels, and for filtering
    const Rect withRim{box.left - kRim, box.bottom - kRim, box.right + kRim, box.top + kRim};
    setVisibleArea(visibleArea().united(withRim.intersection(storedArea())));
}

void RenderTarget::ensureStencil() {
    if (stencilBuffer_ != 0) return;
    glGenRenderbuffers(1, &stencilBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, pixelSize().width, pixelSize().height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
}

}  // namespace engine
