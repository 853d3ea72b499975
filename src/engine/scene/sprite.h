#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/blend.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// A picture, anchored at its centre. Without one, or when its file is missing or damaged, it has no size.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view file);
    explicit Sprite(std::shared_ptr<Texture> texture);

    /// Changes the picture and with it the size; everything else stays. A sprite on the screen goes on showing its old
    /// picture, at its old size, until the new one is on the graphics card.
    void setImage(std::string_view file);
    void setTexture(std::shared_ptr<Texture> texture);
    /// Shows only a part of the picture, counted from its lower-left corner.
    void setTextureRect(const Rect& part);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// The file that is shown; empty if the picture has none.
    std::string file() const;

    /// Flipping mirrors the picture only, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Transform& toTarget) override;
    bool hasPicturesReady() const override;
    /// How much of the picture is drawn.
    virtual Rect shownPart() const { return part_; }

private:
    /// What the screen last showed of a picture that has been replaced by one that is on its way.
    struct Former {
        std::shared_ptr<Texture> texture;
        Rect part;
    };

    void drawPart(Renderer& renderer, const Transform& toTarget, const Texture& texture, const Rect& part,
                  const Rect& shown) const;

    std::shared_ptr<Texture> texture_;
    Rect part_;
    std::optional<Former> former_;
    Blend blend_ = kBlendNormal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
