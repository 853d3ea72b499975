/*
 * Paints a line by drawing one sprite again and again, in a fixed colour or one that tint actions
 * keep changing.
 */
#include "kit/popup/stamp_brush.h"

#include <glm/common.hpp>

namespace wedding {
namespace {

constexpr Color kRainbow[] = {{0, 0, 0},   {0, 0, 254},   {0, 254, 0},   {0, 254, 254},
                              {254, 0, 0}, {254, 0, 254}, {254, 254, 0}, {254, 254, 254}};

}  // namespace

StampBrush::StampBrush() : Sprite("p1_fire3.png") {
    dipInRainbow();
}

void StampBrush::dipIn(Color color) {
    // A rainbow still running would tint over the chosen colour.
    stopAllActions();
    setColor(color);
}

void StampBrush::dipInRainbow() {
    dipIn(kWhite);
    std::vector<Action> tints;
    for (const Color color : kRainbow) tints.push_back(tintTo(color, 1s));
    run(forever(sequence(std::move(tints))));
}

bool StampBrush::stroke(RenderTexture* canvas, Point from, Point to, std::optional<Rect> bounds) {
    const float length = distance(from, to);
    if (length <= 1) return false;
    for (int step = 0; step < static_cast<int>(length); ++step) {
        // From (0, 0) to (4, 0) the stamps fall at x = 4, 3, 2 and 1. The start itself gets none.
        const Point spot = to + (from - to) * (static_cast<float>(step) / length);
        setPosition(bounds ? glm::clamp(spot, bounds->origin(), Point{bounds->right, bounds->top}) : spot);
        canvas->paint(*this);
    }
    return true;
}

}  // namespace wedding
