#include "engine/scene/sprite.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/services.h"

namespace engine {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view file) : Sprite(textures().load(file)) {}

Sprite::Sprite(std::shared_ptr<Texture> texture) : Sprite() {
    setTexture(std::move(texture));
}

void Sprite::setImage(std::string_view file) {
    setTexture(textures().load(file));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    setTextureRect(Rect::from({0, 0}, texture_ ? texture_->size() : Size{}));
}

void Sprite::setTextureRect(const Rect& part) {
    part_ = part;
    setSize(part.size());
}

std::string Sprite::file() const {
    return texture_ ? texture_->name() : std::string();
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) {
    if (!texture_) return;
    const Point shift{flippedX_ ? part_.right : -part_.left, flippedY_ ? part_.top : -part_.bottom};
    const Transform pictureToNode = makeTransform(shift, 0, {flippedX_ ? -1 : 1, flippedY_ ? -1 : 1});
    renderer.drawTexture(*texture_, shownPart(), renderer.snappedToPixels(toTarget * pictureToNode), tint(), blend_);
}

}  // namespace engine
