/*
 * Rolls one particle's values from an emitter's means and variances, then moves it and tells its
 * place and colour. The constructor makes all the random choices, so later calls depend only on
 * time and gravity. `advance` changes position, velocity and age, and `transform` and `tint` blend
 * from start to end by `age_ / life_`. While `isSpent` is false that share is below 1 and the life
 * is above 0, so both may be called only until then.
 */
#include "engine/particles/particle.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/random.h"

namespace engine {
namespace {

// With a mean of 10 and a variance of 2, a draw of 0.25 gives 10 + 2 * -0.5 = 9.
float pick(Varied<float> value, Random& random) {
    return value.mean + value.variance * (2 * random.unit() - 1);
}

// Each component has a draw of its own, so the channels of a colour vary independently.
template <class Vector>
Vector pick(const Varied<Vector>& value, Random& random) {
    Vector picked{};
    for (int i = 0; i < Vector::length(); ++i) picked[i] = pick({value.mean[i], value.variance[i]}, random);
    return picked;
}

Point pickVelocity(const Emitter& emitter, Random& random) {
    const float angle = glm::radians(pick(emitter.angle, random));
    return Point{std::cos(angle), std::sin(angle)} * pick(emitter.speed, random);
}

}  // namespace

// `endSize_` reads `startSize_`, which must stay declared before it. The mean alone decides
// whether the start size is kept; a negative pick from a positive mean becomes 0.
Particle::Particle(const Emitter& emitter, Point origin, Random& random)
    : origin_(origin),
      life_(pick(emitter.life, random)),
      position_(pick(emitter.birthplace, random)),
      velocity_(pickVelocity(emitter, random)),
      radial_(pick(emitter.radial, random)),
      tangential_(pick(emitter.tangential, random)),
      startSize_(std::max(pick(emitter.startSize, random), 0.0f)),
      endSize_(emitter.endSize.mean < 0 ? startSize_ : std::max(pick(emitter.endSize, random), 0.0f)),
      startSpin_(pick(emitter.startSpin, random)),
      endSpin_(pick(emitter.endSpin, random)),
      startColor_(glm::clamp(pick(emitter.startColor, random), 0.0f, 1.0f)),
      endColor_(glm::clamp(pick(emitter.endColor, random), 0.0f, 1.0f)) {}

void Particle::advance(float seconds, Point gravity) {
    const float reach = glm::length(position_);
    // On the emitter itself there is no outward direction; zero avoids a division by 0 and
    // switches both accelerations off.
    const Point outwards = reach > 0 ? position_ / reach : Point{0, 0};
    const Point around{-outwards.y, outwards.x};
    velocity_ += (gravity + outwards * radial_ + around * tangential_) * seconds;
    position_ += velocity_ * seconds;
    age_ += seconds;
}

Transform Particle::transform() const {
    const float share = age_ / life_;
    return makeTransform(position_, glm::mix(startSpin_, endSpin_, share),
                         Point{glm::mix(startSize_, endSize_, share)});
}

Color Particle::tint() const {
    const glm::vec4 color = glm::mix(startColor_, endColor_, age_ / life_);
    // Adding 0.5 rounds to the nearest: a full channel at alpha 0.5 gives 127.5 + 0.5, so 128.
    const auto channel = [&](float share) { return static_cast<std::uint8_t>(share * color.a * 255 + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

}  // namespace engine
