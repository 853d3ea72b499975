/*
 * Draws the children through the renderer's clip, passing it the stencil and the children as two
 * callbacks.
 */
#include "engine/scene/clipping_node.h"

#include "engine/render/renderer.h"

namespace engine {

void ClippingNode::drawContents(const DrawPass& pass, const Transform& toTarget) {
    const auto drawChildren = [&] { Node::drawContents(pass, toTarget); };
    if (!stencil_) return drawChildren();
    if (children().empty() || !stencil_->isVisible()) return;
    // The stencil gets a pass with just the renderer, without the other settings of `pass`.
    const auto drawStencil = [&] { stencil_->drawTree({pass.renderer}, toTarget); };
    pass.renderer.clip(alphaThreshold_, drawStencil, drawChildren);
}

}  // namespace engine
