/*
 * Draws the black cover between two scenes, either as an even fade or as a closing circle, and
 * tells which box the circle leaves visible. Both the drawing and the box take their measures from
 * Iris, so they agree for the same `closed`.
 */
#include "engine/scene/transition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kSegments = 96;
constexpr float kSoftEdge = 6;

/// A circle in the window, drawn in the design space that is stretched over it.
struct Iris {
    // The order of these members matters: fullyOpen is computed from unstretch and radius from
    // fullyOpen, and drawIris unpacks them by position.
    Point centre;
    Point unstretch;
    float fullyOpen;
    float radius;

    // The unstretch factor keeps the circle round in pixels: at densities of 2 across and 1 up, it
    // is half as wide in design units. On an evenly scaled 800 by 600 screen, fullyOpen is 500 +
    // 12, so at `closed` 0 even the soft edge lies beyond the corners.
    Iris(const Renderer& renderer, Size screen, float closed)
        : centre(screen.center()),
          unstretch(renderer.pixelDensity().y / renderer.pixelDensity().x, 1),
          fullyOpen(distance({0, 0}, screen.center() / unstretch) + 2 * kSoftEdge),
          radius(fullyOpen * (1 - closed)) {}

    Rect box() const { return Rect::around(centre, {2 * radius * unstretch.x, 2 * radius * unstretch.y}); }
};

void drawIris(Renderer& renderer, Size screen, float closed) {
    const auto [centre, unstretch, fullyOpen, radius] = Iris(renderer, screen, closed);
    const auto corner = [&](int segment, float reach, Color color) {
        // The remainder makes the last corner equal the first, so the ring closes without a seam.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(segment % kSegments) / kSegments;
        return Renderer::Corner{centre + Point{std::cos(angle), std::sin(angle)} * unstretch * reach, color};
    };
    const auto drawRing = [&](float inner, Color innerColor, float outer) {
        for (int i = 0; i < kSegments; ++i) {
            renderer.fillQuad({corner(i, inner, innerColor), corner(i, outer, kBlack), corner(i + 1, outer, kBlack),
                               corner(i + 1, inner, innerColor)});
        }
    };
    // Below a radius of 6 the inner edge stays at the centre; a negative reach would cross to the
    // other side.
    drawRing(std::max(radius - kSoftEdge, 0.0f), kTransparent, radius);
    drawRing(radius, kBlack, fullyOpen);
}

}  // namespace

void Transition::drawCover(Renderer& renderer, Size screen, float closed) const {
    if (style == Style::RoundFade) return drawIris(renderer, screen, closed);
    // `closed` must stay within 0 to 1, or the alpha would not fit its byte. At 0.5 it is 127.
    renderer.fillRect(Rect::from({0, 0}, screen), kIdentity, kBlack.withAlpha(static_cast<std::uint8_t>(255 * closed)));
}

std::optional<Rect> Transition::uncovered(const Renderer& renderer, Size screen, float closed) const {
    if (style == Style::RoundFade) return Iris(renderer, screen, closed).box();
    return std::nullopt;
}

}  // namespace engine
