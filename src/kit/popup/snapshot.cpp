/*
 * Draws nodes into a canvas of their own, saves it and returns its pixels as a texture for a
 * waiting sprite.
 */
#include "kit/popup/snapshot.h"

#include <tuple>

#include "engine/render/texture.h"
#include "engine/scene/render_texture.h"

namespace wedding {

std::shared_ptr<Texture> takeSnapshot(std::string_view file, std::span<Node* const> nodes, Size size) {
    // Fractions are cut off: a width of 99.5 gives a canvas 99 wide.
    RenderTexture canvas({static_cast<int>(size.width), static_cast<int>(size.height)});
    for (Node* node : nodes) canvas.paint(*node);
    std::ignore = canvas.save(file);
    return std::make_shared<Texture>(renderer(), canvas.snapshot(), std::string(file));
}

void showSnapshot(Sprite* holder, std::shared_ptr<Texture> picture) {
    holder->setTexture(std::move(picture));
    holder->setOpacity(255);
}

}  // namespace wedding
