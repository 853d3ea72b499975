#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Shows its children only where its stencil draws.
class ClippingNode : public Node {
public:
    /// The stencil is placed in this node's space by its own transform, and may also be a child elsewhere. Only its
    /// pixels with an alpha above the threshold count; at 1, its whole box does. Without a stencil nothing is clipped,
    /// and a hidden one lets nothing through.
    explicit ClippingNode(std::shared_ptr<Node> stencil = nullptr, float alphaThreshold = 1)
        : stencil_(std::move(stencil)), alphaThreshold_(alphaThreshold) {}

    Node* stencil() const { return stencil_.get(); }
    void setStencil(std::shared_ptr<Node> stencil) { stencil_ = std::move(stencil); }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

protected:
    void drawContents(const DrawPass& pass, const Transform& toTarget) override;
    /// Its stencil's pictures count as its own.
    bool hasPicturesReady() const override { return !stencil_ || stencil_->isWhole(); }

private:
    std::shared_ptr<Node> stencil_;
    float alphaThreshold_;
};

}  // namespace engine
