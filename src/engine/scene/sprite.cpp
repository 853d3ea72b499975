/*
 * Draws a picture, or a part of one, and covers the wait while its replacement loads. setTexture
 * decides whether the old picture is kept in former_, and draw drops it once the new one is ready.
 * The node's size follows part_, which a new texture resets to the whole picture.
 */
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
    const bool waits = texture && !texture->isReady() && hasAppeared();
    if (!waits) {
        former_.reset();
    } else if (!former_ && texture_ && texture_->isReady()) {
        // This must come before part_ changes below. If another replacement arrives while one is
        // still loading, former_ keeps the last picture that was ready.
        former_ = Former{texture_, part_};
    }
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

bool Sprite::hasPicturesReady() const {
    return !texture_ || texture_->isReady();
}

void Sprite::draw(Renderer& renderer, const Transform& toTarget) {
    if (!texture_) return;
    if (texture_->isReady() || renderer.target()) former_.reset();
    if (!former_) return drawPart(renderer, toTarget, *texture_, part_, shownPart());
    // The old picture keeps its place about the anchor, whatever the new size.
    const Point offset = anchor() * (part_.size().corner() - former_->part.size().corner());
    // With the anchor at 0.5, a new width of 100 and an old one of 60, the offset is 20, so the
    // old picture spans 20 to 80.
    drawPart(renderer, toTarget * makeTransform(offset, 0, {1, 1}), *former_->texture, former_->part, former_->part);
}

void Sprite::drawPart(Renderer& renderer, const Transform& toTarget, const Texture& texture, const Rect& part,
                      const Rect& shown) const {
    // Moves the part to the node's origin. For a part from x = 10 to 30, flipping turns x into 30
    // - x, which still fills 0 to 20.
    const Point shift{flippedX_ ? part.right : -part.left, flippedY_ ? part.top : -part.bottom};
    const Transform pictureToNode = makeTransform(shift, 0, {flippedX_ ? -1 : 1, flippedY_ ? -1 : 1});
    renderer.drawTexture(texture, shown, renderer.snappedToPixels(toTarget * pictureToNode), tint(), blend_);
}

}  // namespace engine
