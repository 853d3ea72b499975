#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "engine/render/image.h"
#include "engine/render/render_target.h"

namespace engine {
namespace {

constexpr std::size_t kBatchQuads = 2048;
constexpr Rect kClipSpace{-1, -1, 1, 1};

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
    plainShader_.use();
    white_ = std::make_unique<Texture>(*this, Image({1, 1}, kWhite));
}

Renderer::~Renderer() {
    vertices_.clear();
    white_.reset();
}

void Renderer::setScreen(PixelSize surface, Size design) {
    flush();
    surface_ = surface;
    design_ = design;
    applyViewport();
}

void Renderer::beginFrame() {
    setTarget(nullptr);
    clear(kBlack);
    stencilIsClear_ = false;
    drawCalls_ = 0;
}

void Renderer::setTarget(RenderTarget* target) {
    if (target == target_) return;
    flush();
    target_ = target;
    stencilIsClear_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer_ : 0);
    applyViewport();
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
}

void Renderer::drawTexture(const Texture& texture, const Rect& part, const Transform& transform, Color tint,
                           Blend blend) {
    if (stencilThreshold_ >= 1.0f && &texture != white_.get()) return fillRect(part, transform, kWhite);
    const Rect shown = part.intersection(texture.visibleArea_);
    if (shown.isEmpty() || tint == kTransparent) return;

    const Rect& stored = texture.storedArea();
    const auto vertex = [&](float x, float y) {
        const Point texturePoint{(x - stored.left) / stored.width(), (stored.top - y) / stored.height()};
        return Vertex{transformPoint(transform, {x, y}), texturePoint, tint};
    };
    const bool covers = blend == kBlendNormal && tint.a == 255 && texture.isOpaque();
    addQuad(texture, covers ? kBlendReplace : blend,
            {vertex(shown.left, shown.bottom), vertex(shown.right, shown.bottom), vertex(shown.right, shown.top),
             vertex(shown.left, shown.top)});
}

void Renderer::fillRect(const Rect& rect, const Transform& transform, Color color) {
    drawTexture(*white_, {0, 0, 1, 1}, transform * makeTransform(rect.origin(), 0, rect.size().corner()), color);
}

void Renderer::fillQuad(const std::array<Corner, 4>& corners) {
    std::array<Vertex, 4> quad{};
    std::ranges::transform(corners, quad.begin(), [](const Corner& corner) {
        return Vertex{corner.position, {0.5f, 0.5f}, corner.color};
    });
    addQuad(*white_, kBlendNormal, quad);
}

void Renderer::addQuad(const Texture& texture, Blend blend, std::array<Vertex, 4> quad) {
    for (Vertex& vertex : quad) vertex.position = vertex.position * toClipScale_ + toClipOffset_;
    const Rect box = Rect::enclosing({quad[0].position, quad[1].position, quad[2].position, quad[3].position});
    if (box.intersection(kClipSpace).isEmpty()) return;

    if (&texture != batchTexture_ || blend != batchBlend_ || vertices_.size() == 4 * kBatchQuads) flush();
    batchTexture_ = &texture;
    batchBlend_ = blend;
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, batchTexture_->id());
    applyBlend();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, indices_.data());
    vertices_.clear();
    ++drawCalls_;
}

void Renderer::applyBlend() const {
    if (batchBlend_ == kBlendReplace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(toGl(batchBlend_.source), toGl(batchBlend_.destination));
}

void Renderer::finish() {
    flush();
    glFinish();
}

void Renderer::finishDrawsOf(const Texture& texture) {
    if (&texture == batchTexture_) flush();
}

// Each pixel of the stencil buffer counts the clips that it lies in. A clip raises its pixels by one and lowers them
// again when it ends, which costs the stencil's area and not the screen's.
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
    if (alphaThreshold < 1) stencilShader_.use(alphaThreshold);
    stencilThreshold_ = alphaThreshold;
}

void Renderer::endStencil(int depthChange) {
    flush();
    stencilThreshold_.reset();
    plainShader_.use();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    clipDepth_ += depthChange;
    glStencilFunc(GL_EQUAL, clipDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (clipDepth_ == 0) glDisable(GL_STENCIL_TEST);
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
