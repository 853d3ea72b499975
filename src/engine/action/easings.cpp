#include <cmath>
#include <numbers>

#include "engine/action/actions.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Makes a back easing overshoot by a tenth.
constexpr float kOvershoot = 1.70158f;

float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever smaller bounces, each a parabola.
float bounceOut(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float depth) { return (x - middle) * (x - middle) + 1 - depth; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.0f / 4);
    if (x < 2.5f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

/// Runs the easing `in` over the first half and its mirror image over the second.
float inThenOut(float t, auto in) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

Action easeIn(Action body, float rate) {
    return Action::eased(std::move(body), [rate](float t) { return std::pow(t, rate); });
}

Action easeSineOut(Action body) {
    return Action::eased(std::move(body), [](float t) { return std::sin(t * kPi / 2); });
}

Action easeBackOut(Action body) {
    return Action::eased(std::move(body), [](float t) { return 1 - backIn(1 - t, kOvershoot); });
}

Action easeBackInOut(Action body) {
    return Action::eased(std::move(body),
                         [](float t) { return inThenOut(t, [](float u) { return backIn(u, kOvershoot * 1.525f); }); });
}

Action easeBounceOut(Action body) {
    return Action::eased(std::move(body), bounceOut);
}

Action easeBounceInOut(Action body) {
    return Action::eased(std::move(body),
                         [](float t) { return inThenOut(t, [](float u) { return 1 - bounceOut(1 - u); }); });
}

Action easeElasticOut(Action body, float period) {
    return Action::eased(std::move(body),
                         [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); });
}

}  // namespace engine
