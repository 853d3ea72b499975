#include "engine/scene/transition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kSegments = 96;
constexpr float kSoftEdge = 6;

void drawIris(Renderer& renderer, Size screen, float closed) {
    // The design space is stretched over the window, but the circle should be round in the window.
    const Point density = renderer.pixelDensity();
    const Point unstretch{density.y / density.x, 1};
    const float fullyOpen = distance({0, 0}, screen.center() / unstretch) + 2 * kSoftEdge;
    const float radius = fullyOpen * (1 - closed);

    const auto corner = [&](int segment, float reach, Color color) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(segment % kSegments) / kSegments;
        return Renderer::Corner{screen.center() + Point{std::cos(angle), std::sin(angle)} * unstretch * reach, color};
    };
    const auto drawRing = [&](float inner, Color innerColor, float outer) {
        for (int i = 0; i < kSegments; ++i) {
            renderer.fillQuad({corner(i, inner, innerColor), corner(i, outer, kBlack), corner(i + 1, outer, kBlack),
                               corner(i + 1, inner, innerColor)});
        }
    };
    drawRing(std::max(radius - kSoftEdge, 0.0f), kTransparent, radius);
    drawRing(radius, kBlack, fullyOpen);
}

}  // namespace

void Transition::drawCover(Renderer& renderer, Size screen, float closed) const {
    if (style == Style::RoundFade) return drawIris(renderer, screen, closed);
    renderer.fillRect(Rect::from({0, 0}, screen), kIdentity, kBlack.withAlpha(static_cast<std::uint8_t>(255 * closed)));
}

}  // namespace engine
