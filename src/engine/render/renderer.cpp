/*
 * Queues quads in clip coordinates and hands them to OpenGL ES late, in batches. Pictures and
 * fills alike pass through addQuad, which drops what lies outside the bounds, and upright opaque
 * ones for the screen may also leave a cover. A flush cuts away what later covers hide, then draws
 * each run of quads with equal material in one call. Queued quads take the GL state of the moment
 * they are drawn, so a change of target, screen, limit or stencil must flush first.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/common.hpp>
#include <utility>

#include "engine/render/image.h"
#include "engine/render/render_target.h"

namespace engine {
namespace {

// Four corners a quad make 8192 vertices, so the highest index is 8191. Above 16384 quads the
// 16-bit indices would wrap.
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

// Scaling and mirroring pass, a quarter turn does not, even though its boxes would still have
// level edges.
bool isUpright(const Transform& transform) {
    return transform[0].y == 0 && transform[1].x == 0;
}

/// Whether one unit becomes one pixel, mirrored or not.
bool keepsPixelSize(const Transform& transform, Point density) {
    // At a density of 2, a scale of 0.5 or -0.5 passes, since 0.5 * 2 = 1.
    return isUpright(transform) && distance(glm::abs(Point{transform[0].x, transform[1].y}) * density, {1, 1}) < 1e-5f;
}

Image readPixels(PixelSize size) {
    Image image(size);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
}

// Half the alpha is added to round to the nearest value: channel 64 at alpha 128 gives (16320 +
// 64) / 128 = 128. The cap is for channels greater than their alpha, which would otherwise
// overflow the byte.
Color withStraightAlpha(Color pixel) {
    if (pixel.a == 0) return kTransparent;
    const auto divide = [&](int channel) {
        return static_cast<std::uint8_t>(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255));
    };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

/// Adds the parts of `part` that lie outside `cover`.
void subtract(const Rect& part, const Rect& cover, std::vector<Rect>& parts) {
    // Cutting 3..6 by 3..6 out of 0..10 by 0..10 leaves a left strip 3 wide and a right one 4
    // wide, both of full height, and between them a piece below and one above. The pieces never
    // overlap, or translucent quads would blend twice there. A part that is wholly covered adds
    // nothing.
    if (part.intersection(cover).isEmpty()) return parts.push_back(part);
    if (cover.left > part.left) parts.push_back({part.left, part.bottom, cover.left, part.top});
    if (cover.right < part.right) parts.push_back({cover.right, part.bottom, part.right, part.top});
    const float left = std::max(part.left, cover.left);
    const float right = std::min(part.right, cover.right);
    if (cover.bottom > part.bottom) parts.push_back({left, part.bottom, right, cover.bottom});
    if (cover.top < part.top) parts.push_back({left, cover.top, right, part.top});
}

}  // namespace

Renderer::Renderer() {
    // GL is given pointers into this vector just once, here. They stay valid because draw ends a
    // batch at kBatchQuads.
    vertices_.reserve(4 * kBatchQuads);
    for (std::size_t quad = 0; quad < kBatchQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2, so quad 1 gets 4, 5, 6, 4,
        // 6, 7.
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

// The limit is lifted before clearing because the scissor box also confines glClear. The counters
// are reset last, so that quads left from before, which get flushed on the way, do not count
// towards the new frame.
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
    // Each framebuffer has its own stencil contents, so what was known of the last one says
    // nothing about this one.
    stencilIsClear_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer_ : 0);
    applyViewport();
    applyScreenLimit();
}

void Renderer::limitScreen(std::optional<Rect> area) {
    flush();
    screenIsLimited_ = area.has_value();
    if (area) screenBounds_ = area->intersection(Rect::from({0, 0}, design_));
    // A limit set while a target is bound is only remembered; setTarget applies it on the way back
    // to the screen.
    applyScreenLimit();
}

void Renderer::applyScreenLimit() const {
    if (target_ || !screenIsLimited_) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    if (screenBounds_.isEmpty()) return glScissor(0, 0, 0, 0);
    // Every pixel that the area touches.
    const Point density = pixelDensity();
    // Rounds outwards: at density 1.5, an area from 1 to 3 spans 1.5 to 4.5 and opens pixels 1 to
    // 5.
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
    // For a target 200 high, y = 0 goes to 1 and y = 200 to -2 + 1 = -1. On the screen y = 0 goes
    // to -1 instead.
    toClipOffset_ = {-1, target_ ? 1 : -1};
}

void Renderer::clear(Color color) {
    flush();
    const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
    // After a transparent clearing nothing is worth showing, and notePainted grows the area again
    // from empty. Any other colour fills the whole texture.
    if (target_) target_->setVisibleArea(color == kTransparent ? Rect{} : target_->storedArea());
}

void Renderer::drawTexture(const Texture& texture, const Rect& part, const Transform& transform, Color tint,
                           Blend blend) {
    // An unset threshold compares as less than 1, so this applies only while a stencil of whole
    // quads is drawn. Alpha does not matter then, so the picture need not even be ready.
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

    // Covers added below count from this index, so they hide what was queued earlier but never
    // this picture's own quads.
    const std::size_t first = queue_.size();
    const bool isFull = blend == kBlendNormal && tint.a == 255;
    const Blend used = isFull && texture.isOpaque() ? kBlendReplace : blend;
    if (texture.only_) {
        // Any filtering leaves one colour as it is, and a plain colour costs the driver far less.
        addPicture({nullptr, used}, shown, transform, texture.only_->tinted(tint));
    } else if (const Material material{&texture, used, !mapsPixelToPixel(transform)};
               texture.coverage_.empty() || !isUpright(transform)) {
        // Slanted boxes would not meet exactly.
        addPicture(material, shown, transform, tint);
    } else {
        for (const Rect& box : texture.coverage_) {
            if (const Rect piece = box.intersection(shown); !piece.isEmpty())
                addPicture(material, piece, transform, tint);
        }
    }
    if (!isFull || !isUpright(transform)) return;
    for (const Rect& box : texture.hiding_) {
        if (const Rect piece = box.intersection(shown); !piece.isEmpty()) addCover(first, piece, transform);
    }
}

Transform Renderer::snappedToPixels(Transform transform) const {
    if (target_ || !keepsPixelSize(transform, pixelDensity())) return transform;
    // Centred pictures of odd sizes lie on half pixels, and must all go the same way whatever the rounding errors.
    const Point pixel = glm::floor(Point{transform[2]} * pixelDensity() + 0.51f);
    // At density 1, both 10.5 and a slightly low 10.4999 become 11; adding just 0.5 would send the
    // second to 10.
    transform[2] = {pixel / pixelDensity(), 1};
    return transform;
}

// When this holds, drawTexture binds the texture unfiltered. A picture at pixel 10.5 fails and is
// filtered, while errors under a hundredth of a pixel are let through.
bool Renderer::mapsPixelToPixel(const Transform& transform) const {
    const Point density = target_ ? Point{1, 1} : pixelDensity();
    const Point pixel = Point{transform[2]} * density;
    return keepsPixelSize(transform, density) && distance(pixel, glm::round(pixel)) < 0.01f;
}

void Renderer::addPicture(const Material& material, const Rect& part, const Transform& transform, Color tint) {
    // Texture points are measured against the whole stored area, not the part drawn, and y is
    // flipped because the top row comes first. Without a texture the part merely stands in, as its
    // points go unused.
    const Rect stored = material.texture ? material.texture->storedArea() : part;
    const auto vertex = [&](float x, float y) {
        const Point texturePoint{(x - stored.left) / stored.width(), (stored.top - y) / stored.height()};
        return Vertex{transformPoint(transform, {x, y}), texturePoint, tint};
    };
    addQuad(material, {vertex(part.left, part.bottom), vertex(part.right, part.bottom), vertex(part.right, part.top),
                       vertex(part.left, part.top)});
}

void Renderer::fillRect(const Rect& rect, const Transform& transform, Color color) {
    if (rect.isEmpty() || color == kTransparent) return;
    const std::size_t first = queue_.size();
    const auto corner = [&](float x, float y) { return Corner{transformPoint(transform, {x, y}), color}; };
    fillQuad({corner(rect.left, rect.bottom), corner(rect.right, rect.bottom), corner(rect.right, rect.top),
              corner(rect.left, rect.top)});
    if (color.a == 255 && isUpright(transform)) addCover(first, rect, transform);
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
    // A quad that reaches over the edge is queued whole; the viewport or scissor box trims it.
    if (box.intersection(bounds).isEmpty()) return;
    // Drawing a stencil leaves the colours alone, so it must not widen what the target shows.
    if (target_ && !stencilThreshold_) target_->notePainted(box);

    for (Vertex& vertex : quad) vertex.position = vertex.position * toClipScale_ + toClipOffset_;
    queue_.push_back({material, quad});
}

void Renderer::addCover(std::size_t first, const Rect& box, const Transform& transform) {
    // Under a clip or a limit, what is covered is limited as the cover is, until either changes.
    if (!hidesCovered()) return;
    const Rect onScreen = transformRect(transform, box);
    // Rounds inwards, as only a wholly covered pixel hides what is below: at density 1, 0.4 to 5.6
    // covers pixels 1 to 5. A box from 0.4 to 0.6 gives 1 to 0, which is empty and is dropped.
    const Point low = glm::ceil(onScreen.origin() * pixelDensity());
    const Point high = glm::floor(Point{onScreen.right, onScreen.top} * pixelDensity());
    if (const Rect pixels{low.x, low.y, high.x, high.y}; !pixels.isEmpty()) covers_.push_back({first, pixels});
}

void Renderer::flush() {
    // This reads the present target and threshold, so callers flush before changing either.
    if (hidesCovered()) dropCovered();
    covers_.clear();
    if (queue_.empty()) return;
    draw(queue_);
    queue_.clear();
}

void Renderer::draw(std::span<const Quad> quads) {
    for (std::size_t begin = 0; begin < quads.size();) {
        batch_ = quads[begin].material;
        vertices_.clear();
        std::size_t end = begin;
        // Only neighbours are joined, to keep the drawing order: materials A, A, B, A take three
        // calls.
        for (; end < quads.size() && quads[end].material == batch_ && end - begin < kBatchQuads; ++end)
            vertices_.insert(vertices_.end(), quads[end].corners.begin(), quads[end].corners.end());
        applyMaterial();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - begin) * 6), GL_UNSIGNED_SHORT, indices_.data());
        ++drawCalls_;
        begin = end;
    }
}

void Renderer::dropCovered() {
    if (covers_.empty()) return;
    kept_.clear();
    above_.clear();
    auto cover = covers_.rbegin();
    // Walks from the last quad to the first, taking in covers as it passes below them. With a
    // cover above 2, quad 2 is untouched and quads 1 and 0 are cut. This relies on covers_ being
    // in rising order of `above`, which holds since each is added with the queue's length at the
    // time.
    for (std::size_t index = queue_.size(); index-- > 0;) {
        for (; cover != covers_.rend() && cover->above > index; ++cover) above_.push_back(cover->pixels);
        cutAway(queue_[index]);
    }
    // The walk filled kept_ from the top down, and drawing needs the lowest first.
    std::ranges::reverse(kept_);
    std::swap(queue_, kept_);
}

Point Renderer::toPixels(Point clipPoint) const {
    return (clipPoint + 1.0f) * 0.5f * surface_.toSize().corner();
}

void Renderer::cutAway(const Quad& quad) {
    const std::array<Vertex, 4>& corner = quad.corners;
    std::array<Point, 4> pixel{};
    std::ranges::transform(corner, pixel.begin(), [&](const Vertex& vertex) { return toPixels(vertex.position); });
    const Rect box = Rect::enclosing({pixel[0], pixel[1], pixel[2], pixel[3]});
    // A quad that no cover touches keeps its exact corners.
    if (std::ranges::none_of(above_, [&](const Rect& cover) { return !box.intersection(cover).isEmpty(); }))
        return kept_.push_back(quad);

    // Each cover is taken from what the earlier ones left, so several can hide a quad together.
    // For a slanted quad this tests the enclosing box, which may keep a hidden quad but never
    // loses a visible one.
    parts_.assign(1, box);
    for (const Rect& cover : above_) {
        outside_.clear();
        for (const Rect& part : parts_) subtract(part, cover, outside_);
        std::swap(parts_, outside_);
        if (parts_.empty()) return;
    }
    // Only a box of one colour is cut into pieces; anything else is sent whole unless it is all hidden.
    const bool isBox = corner[0].position.y == corner[1].position.y && corner[2].position.y == corner[3].position.y &&
                       corner[0].position.x == corner[3].position.x && corner[1].position.x == corner[2].position.x;
    const bool isPlain =
        std::ranges::all_of(corner, [&](const Vertex& vertex) { return vertex.color == corner[0].color; });
    if (!isBox || !isPlain) return kept_.push_back(quad);

    // Edges that the quad had keep their exact positions; the others lie on whole pixels.
    const auto at = [&](float x, float y) {
        // Works mirrored too: with corners at pixels 200 and 100, x = 125 lies 0.75 of the way
        // across, and the texture point is mixed in that proportion.
        const float across = (x - pixel[0].x) / (pixel[1].x - pixel[0].x);
        const float up = (y - pixel[0].y) / (pixel[3].y - pixel[0].y);
        const Point clip = Point{x, y} / surface_.toSize().corner() * 2.0f - 1.0f;
        const Point position{x == pixel[0].x   ? corner[0].position.x
                             : x == pixel[1].x ? corner[1].position.x
                                               : clip.x,
                             y == pixel[0].y   ? corner[0].position.y
                             : y == pixel[3].y ? corner[3].position.y
                                               : clip.y};
        const Point bottom = glm::mix(corner[0].texturePoint, corner[1].texturePoint, across);
        const Point top = glm::mix(corner[3].texturePoint, corner[2].texturePoint, across);
        return Vertex{position, glm::mix(bottom, top, up), corner[0].color};
    };
    for (const Rect& part : parts_) {
        kept_.push_back({quad.material,
                         {at(part.left, part.bottom), at(part.right, part.bottom), at(part.right, part.top),
                          at(part.left, part.top)}});
    }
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

// The queue holds pointers to textures, so waiting quads would otherwise be drawn with the changed
// contents or read a texture that is gone.
void Renderer::finishDrawsOf(const Texture& texture) {
    if (std::ranges::any_of(queue_, [&](const Quad& quad) { return quad.material.texture == &texture; })) flush();
}

// Each pixel of the stencil buffer counts the clips that it lies in. A clip raises its pixels by one, and an inner
// one lowers them again when it ends. After an outermost clip it is cheaper to clear the buffer for the next.
void Renderer::beginStencil(float alphaThreshold, int depthChange) {
    flush();
    // An inner clip finds the flag already set and so leaves the outer clip's counts in place.
    if (!std::exchange(stencilIsClear_, true)) {
        if (target_) target_->ensureStencil();
        glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_STENCIL_TEST);
    // An outer clip raises 0 to 1 and an inner one 1 to 2; ending the inner one lowers 2 to 1. A
    // pixel once changed no longer equals the depth, so overlapping stencil quads count once.
    glStencilFunc(GL_EQUAL, clipDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, depthChange > 0 ? GL_INCR : GL_DECR);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    stencilThreshold_ = alphaThreshold;
}

void Renderer::endStencil(int depthChange) {
    // The stencil's own quads may still be queued, and need the threshold, colour mask and stencil
    // operation that are undone below.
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
    // GL returns the bottom row first. Of five rows, 0 and 4 then 1 and 3 change places, and the
    // middle one stays.
    for (int y = 0; y < image.height() / 2; ++y)
        std::ranges::swap_ranges(image.row(y), image.row(image.height() - 1 - y));
    for (Color& pixel : image.pixels()) pixel.a = 255;
    return image;
}

// No rows are swapped, since targets are drawn upside down. The target stays bound afterwards.
Image Renderer::readTarget(RenderTarget& target) {
    setTarget(&target);
    flush();
    Image image = readPixels(target.pixelSize());
    for (Color& pixel : image.pixels()) pixel = withStraightAlpha(pixel);
    return image;
}

}  // namespace engine
