#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/render/blend.h"
#include "engine/render/shader.h"

namespace engine {

class Image;
class RenderTarget;
class Texture;

/// Draws textured quads in the order given, batching neighbours that share a texture and a blend. Colours that are
/// passed in are premultiplied. Pixels are dear without a graphics card, so whatever cannot show is never sent: that
/// includes the parts of quads for the screen that something opaque drawn later covers, up to the next change of
/// target, clip or limit.
class Renderer {
public:
    struct Corner {
        Point position;
        Color color;
    };

    Renderer();

    /// The design space is stretched over the surface.
    void setScreen(PixelSize surface, Size design);
    /// Surface pixels for each design unit.
    Point pixelDensity() const { return surface_.toSize().corner() / design_.corner(); }
    /// Turns to the screen and clears it.
    void beginFrame();
    /// Sends what follows to a texture, or with null to the screen.
    void setTarget(RenderTarget* target);
    RenderTarget* target() const { return target_; }
    void clear(Color color);
    /// Keeps what is drawn on the screen inside `area`, in design units, until the frame ends or another limit is set;
    /// what lies wholly outside it is never sent. Drawing into a target is not limited.
    void limitScreen(std::optional<Rect> area);

    /// Draws `part` of a texture. The part counts from the picture's lower-left corner, and `transform` takes those
    /// picture coordinates to the target's. A picture whose pixels are on their way is left out of the screen, unless
    /// drawing waits for pictures, and waited for in a target.
    void drawTexture(const Texture& texture, const Rect& part, const Transform& transform, Color tint = kWhite,
                     Blend blend = kBlendNormal);
    /// Moves a picture that is shown at its own size on the screen onto whole pixels, where it is sharper and takes
    /// half the time to draw. Any other transform stays as it is.
    Transform snappedToPixels(Transform transform) const;
    void fillRect(const Rect& rect, const Transform& transform, Color color);
    /// Fills a convex quad, blending between the colours of its corners.
    void fillQuad(const std::array<Corner, 4>& corners);

    /// Runs `drawContent` with drawing limited to where `drawStencil` draws with an alpha above the threshold; a
    /// threshold of 1 takes the stencil's whole quads. Clips nest.
    void clip(float alphaThreshold, const auto& drawStencil, const auto& drawContent) {
        beginStencil(alphaThreshold, +1);
        drawStencil();
        endStencil(+1);
        drawContent();
        if (clipDepth_ == 1) return endOutermostClip();
        beginStencil(alphaThreshold, -1);
        drawStencil();
        endStencil(-1);
    }

    /// Hands the waiting quads to the driver.
    void flush();
    /// Flushes, and waits until the driver has drawn everything.
    void finish();
    Image readScreen();
    Image readTarget(RenderTarget& target);

    /// Since `beginFrame`.
    int drawCalls() const { return drawCalls_; }
    /// Since `beginFrame`: the pictures for the screen that were left out because they were not yet uploaded.
    int picturesLeftOut() const { return picturesLeftOut_; }
    std::size_t textureBytes() const { return textureBytes_; }
    int maxTextureSide() const { return maxTextureSide_; }
    void setWaitsForPictures(bool waits) { waitsForPictures_ = waits; }

private:
    friend class Texture;

    struct Vertex {
        Point position;
        Point texturePoint;
        Color color;
    };

    /// What the quads of one batch share.
    struct Material {
        /// Null for plain colour.
        const Texture* texture = nullptr;
        Blend blend = kBlendNormal;
        bool filtered = false;

        bool operator==(const Material&) const = default;
    };

    struct Quad {
        Material material;
        std::array<Vertex, 4> corners;
    };
    /// Whole pixels of the screen that everything queued before `above` is hidden under.
    struct Cover {
        std::size_t above;
        Rect pixels;
    };

    /// Whether each pixel of a picture falls on exactly one of the target.
    bool mapsPixelToPixel(const Transform& transform) const;
    void addPicture(const Material& material, const Rect& part, const Transform& transform, Color tint);
    void addQuad(const Material& material, std::array<Vertex, 4> quad);
    /// Notes that the quads queued from `first` on paint `box`, in the units of `transform`, opaquely.
    void addCover(std::size_t first, const Rect& box, const Transform& transform);
    /// Whether what is queued now can be hidden by what is queued later.
    bool hidesCovered() const { return !target_ && !stencilThreshold_; }
    void dropCovered();
    /// Keeps what of the quad lies outside the covers above it.
    void cutAway(const Quad& quad);
    Point toPixels(Point clipPoint) const;
    void draw(std::span<const Quad> quads);
    void applyMaterial() const;
    void applyViewport();
    void applyScreenLimit() const;
    void beginStencil(float alphaThreshold, int depthChange);
    void endStencil(int depthChange);
    void endOutermostClip();
    /// Called before a texture changes or goes.
    void finishDrawsOf(const Texture& texture);

    PixelSize surface_;
    Size design_;
    RenderTarget* target_ = nullptr;
    Point toClipScale_{1, 1};
    Point toClipOffset_{0, 0};
    /// Where quads for the screen may land while it is limited.
    Rect screenBounds_;
    bool screenIsLimited_ = false;

    /// What has not been handed to the driver yet, in order.
    std::vector<Quad> queue_;
    std::vector<Cover> covers_;
    // Room that dropping what is covered reuses from frame to frame.
    std::vector<Quad> kept_;
    std::vector<Rect> above_;
    std::vector<Rect> parts_;
    std::vector<Rect> outside_;
    /// Room for one batch.
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    Material batch_;

    int clipDepth_ = 0;
    bool stencilIsClear_ = false;
    /// Set while a stencil is being drawn.
    std::optional<float> stencilThreshold_;

    int drawCalls_ = 0;
    int picturesLeftOut_ = 0;
    std::size_t textureBytes_ = 0;
    int maxTextureSide_ = 0;
    bool waitsForPictures_ = false;

    Shader solidShader_{Shader::Kind::Solid};
    Shader plainShader_{Shader::Kind::Plain};
    Shader stencilShader_{Shader::Kind::AlphaTested};
};

}  // namespace engine
