/*
 * Sizes layers to the design space and places them by plain offset though they turn about their
 * centre.
 */
#include "engine/scene/layer.h"

#include "engine/class_name.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/services.h"

namespace engine {

Layer::Layer() {
    setSize(director().designSize());
    setAnchor({0.5f, 0.5f});
}

Transform Layer::transform() const {
    Transform transform = Node::transform();
    // Cancels the anchor's shift: at 1024 by 768, scale 1 and position 0, the node's transform
    // starts at (-512, -384), and this brings it back to (0, 0).
    transform[2] += glm::vec3{anchor() * size().corner(), 0};
    return transform;
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toTarget) {
    renderer.fillRect(localBounds(), toTarget, tint());
}

std::string Scene::name() const {
    const Node* layer = children().empty() ? static_cast<const Node*>(this) : children().front().get();
    return className(typeid(*layer));
}

}  // namespace engine
