#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "engine/render/image.h"
#include "engine/render/render_target.h"

namespace engine {
namespace {

constexpr std::size_t kBatchQuads = 2048;

GLenum toGl(Blend::Factor factor) {
    switch (factor) {
        case Blend::Factor::Zero: return GL_ZERO;
        case Blend::Factor::SourceAlpha: return GL_SRC_ALPHA;
        case Blend::Factor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case Blend::Factor::OneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
        case Blend::Factor::One: break;
    }
    return GL_ONE;
}

bool isUpright(const Transform& transform) {
    return transform[0].y == 0 && transform[1].x == 0;
}

/// Whether one unit becomes one pixel, mirrored or not.
bool keepsPixelSize(const Transform& transform, Point density) {
    return isUpright(transform) && distance(glm::abs(Point{transform[0].x, transform[1].y}) * density, {1, 1}) < 1e-5f;
}

Image readPixels(PixelSize size) {
    Image image(size);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

Color withStraightAlpha(Color pixel) {
    if (pixel.a == 0) return kTransparent;
    const auto divide = [&](int channel) {
        return static_cast<std::uint8_t>(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255));
    };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

}  // namespace

Renderer::Renderer() {
    vertices_.reserve(4 * kBatchQuads);
    for (std::size_t quad = 0; quad < kBatchQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<std::uint16_t>(4 * quad + corner));
    }
    // The vertices never move, since their room is reserved.
    const auto describe = [&](unsigned attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const char*>(vertices_.data()) + offset);
    };
    describe(Shader::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(Shader::kTexturePoint, 2, GL_FLOAT, offsetof(Vertex, texturePoint));
    describe(Shader::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSide_);
}

void Renderer::setScreen(PixelSize surface, Size design) {
    flush();
    surface_ = surface;
    design_ = design;
    applyViewport();
}

void Renderer::beginFrame() {
    setTarget(nullptr);
    limitScreen(std::nullopt);
    clear(kBlack);
    stencilIsClear_ = false;
    drawCalls_ = 0;
    picturesLeftOut_ = 0;
}

void Renderer::setTarget(RenderTarget* target) {
    if (target == target_) return;
    flush();
    target_ = target;
    stencilIsClear_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer_ : 0);
    applyViewport();
    applyScreenLimit();
}

void Renderer::limitScreen(std::optional<Rect> area) {
    flush();
    screenIsLimited_ = area.has_value();
    if (area) screenBounds_ = area->intersection(Rect::from({0, 0}, design_));
    applyScreenLimit();
}

void Renderer::applyScreenLimit() const {
    if (target_ || !screenIsLimited_) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    if (screenBounds_.isEmpty()) return glScissor(0, 0, 0, 0);
    // Every pixel that the area touches.
    const Point density = pixelDensity();
    const Point low = glm::floor(screenBounds_.origin() * density);
    const Point high = glm::ceil(Point{screenBounds_.right, screenBounds_.top} * density);
    glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y), static_cast<GLsizei>(high.x - low.x),
              static_cast<GLsizei>(high.y - low.y));
}

void Renderer::applyViewport() {
    const PixelSize pixels = target_ ? target_->pixelSize() : surface_;
    glViewport(0, 0, pixels.width, pixels.height);
    // A target is drawn upside down, which puts its top row first as in every other texture.
    toClipScale_ = target_ ? Point{2, -2} / target_->size().corner() : Point{2, 2} / design_.corner();
    toClipOffset_ = {-1, target_ ? 1 : -1};
}

void Renderer::clear(Color color) {
    flush();
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
    if (target_) target_->setVisibleArea(color == kTransparent ? Rect{} : target_->storedArea());
}

void Renderer::drawTexture(const Texture& texture, const Rect& part, const Transform& transform, Color tint,
                           Blend blend) {
    if (stencilThreshold_ >= 1.0f) return fillRect(part, transform, kWhite);
    if (!texture.isReady()) {
        // What is drawn into another picture stays there, so it cannot wait for a later frame. No texture is const.
        if (!target_ && !waitsForPictures_) {
            ++picturesLeftOut_;
            return;
        }
        const_cast<Texture&>(texture).settle();
    }
    const Rect shown = part.intersection(texture.visibleArea_);
    if (shown.isEmpty() || tint == kTransparent) return;

    const bool covers = blend == kBlendNormal && tint.a == 255 && texture.isOpaque();
    const Material material{&texture, covers ? kBlendReplace : blend, !mapsPixelToPixel(transform)};
    // Slanted boxes would not meet exactly.
    if (texture.coverage_.empty() || !isUpright(transform)) return addPicture(material, shown, transform, tint);
    for (const Rect& box : texture.coverage_) {
        if (const Rect piece = box.intersection(shown); !piece.isEmpty()) addPicture(material, piece, transform, tint);
    }
}

Transform Renderer::snappedToPixels(Transform transform) const {
    if (target_ || !keepsPixelSize(transform, pixelDensity())) return transform;
    // Centred pictures of odd sizes lie on half pixels, and must all go the same way whatever the rounding errors.
    const Point pixel = glm::floor(Point{transform[2]} * pixelDensity() + 0.51f);
    transform[2] = {pixel / pixelDensity(), 1};
    return transform;
}

bool Renderer::mapsPixelToPixel(const Transform& transform) const {
    const Point density = target_ ? Point{1, 1} : pixelDensity();
    const Point pixel = Point{transform[2]} * density;
    return keepsPixelSize(transform, density) && distance(pixel, glm::round(pixel)) < 0.01f;
}

void Renderer::addPicture(const Material& material, const Rect& part, const Transform& transform, Color tint) {
    const Rect& stored = material.texture->storedArea();
    const auto vertex = [&](float x, float y) {
        const Point texturePoint{(x - stored.left) / stored.width(), (stored.top - y) / stored.height()};
        return Vertex{transformPoint(transform, {x, y}), texturePoint, tint};
    };
    addQuad(material, {vertex(part.left, part.bottom), vertex(part.right, part.bottom), vertex(part.right, part.top),
                       vertex(part.left, part.top)});
}

void Renderer::fillRect(const Rect& rect, const Transform& transform, Color color) {
    if (rect.isEmpty() || color == kTransparent) return;
    const auto corner = [&](float x, float y) { return Corner{transformPoint(transform, {x, y}), color}; };
    fillQuad({corner(rect.left, rect.bottom), corner(rect.right, rect.bottom), corner(rect.right, rect.top),
              corner(rect.left, rect.top)});
}

void Renderer::fillQuad(const std::array<Corner, 4>& corners) {
    std::array<Vertex, 4> quad{};
    std::ranges::transform(corners, quad.begin(), [](const Corner& corner) {
        return Vertex{corner.position, {0, 0}, corner.color};
    });
    addQuad({}, quad);
}

void Renderer::addQuad(const Material& material, std::array<Vertex, 4> quad) {
    const Rect box = Rect::enclosing({quad[0].position, quad[1].position, quad[2].position, quad[3].position});
    const Rect bounds = target_            ? Rect::from({0, 0}, target_->size())
                        : screenIsLimited_ ? screenBounds_
                                           : Rect::from({0, 0}, design_);
    if (box.intersection(bounds).isEmpty()) return;
    if (target_ && !stencilThreshold_) target_->notePainted(box);

    if (material != batch_ || vertices_.size() == 4 * kBatchQuads) flush();
    batch_ = material;
    for (Vertex& vertex : quad) vertex.position = vertex.position * toClipScale_ + toClipOffset_;
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    applyMaterial();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, indices_.data());
    vertices_.clear();
    ++drawCalls_;
}

void Renderer::applyMaterial() const {
    if (batch_.texture) {
        batch_.texture->bind(batch_.filtered);
        (stencilThreshold_ ? stencilShader_ : plainShader_).use(stencilThreshold_.value_or(0));
    } else {
        solidShader_.use();
    }
    if (batch_.blend == kBlendReplace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(toGl(batch_.blend.source), toGl(batch_.blend.destination));
}

void Renderer::finish() {
    flush();
    glFinish();
}

void Renderer::finishDrawsOf(const Texture& texture) {
    if (&texture == batch_.texture) flush();
}

// Each pixel of the stencil buffer counts the clips that it lies in. A clip raises its pixels by one, and an inner
// one lowers them again when it ends. After an outermost clip it is cheaper to clear the buffer for the next.
void Renderer::beginStencil(float alphaThreshold, int depthChange) {
    flush();
    if (!std::exchange(stencilIsClear_, true)) {
        if (target_) target_->ensureStencil();
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, clipDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, depthChange > 0 ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    stencilThreshold_ = alphaThreshold;
}

void Renderer::endStencil(int depthChange) {
    flush();
    stencilThreshold_.reset();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    clipDepth_ += depthChange;
    glStencilFunc(GL_EQUAL, clipDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::endOutermostClip() {
    flush();
    clipDepth_ = 0;
    stencilIsClear_ = false;
    glDisable(GL_STENCIL_TEST);
}

Image Renderer::readScreen() {
    setTarget(nullptr);
    flush();
    Image image = readPixels(surface_);
    for (int y = 0; y < image.height() / 2; ++y)
        std::ranges::swap_ranges(image.row(y), image.row(image.height() - 1 - y));
    for (Color& pixel : image.pixels()) pixel.a = 255;
    return image;
}

Image Renderer::readTarget(RenderTarget& target) {
    setTarget(&target);
    flush();
    Image image = readPixels(target.pixelSize());
    for (Color& pixel : image.pixels()) pixel = withStraightAlpha(pixel);
    return image;
}

}  // namespace engine
