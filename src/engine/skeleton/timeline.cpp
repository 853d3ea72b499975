#include "engine/skeleton/timeline.h"

#include <cmath>

namespace engine {
namespace {

/// One coordinate of a Bézier curve from 0 to 1.
float bezier(float first, float second, float t) {
    return 3 * t * (1 - t) * ((1 - t) * first + t * second) + t * t * t;
}

/// Where along the curve a coordinate that never falls reaches `goal`.
float solveBezier(float first, float second, float goal) {
    constexpr float kCloseEnough = 5e-4f;
    constexpr int kMostHalvings = 16;
    // Our curves have evenly spaced handles, for which this first guess is already right.
    float t = goal;
    float low = 0;
    float high = 1;
    for (int i = 0; i < kMostHalvings; ++i) {
        const float error = bezier(first, second, t) - goal;
        if (std::abs(error) < kCloseEnough) break;
        (error < 0 ? low : high) = t;
        t = (low + high) / 2;
    }
    return t;
}

}  // namespace

float Curve::at(float share) const {
    if (kind == Kind::Straight) return share;
    if (kind == Kind::Stepped) return 0;
    return bezier(first.y, second.y, solveBezier(first.x, second.x, share));
}

}  // namespace engine
