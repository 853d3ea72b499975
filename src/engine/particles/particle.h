#pragma once

#include "engine/color.h"
#include "engine/particles/emitter.h"

namespace engine {

class Random;

/// One particle. It flies in its system's space, counted from the place where the system was at its birth.
class Particle {
public:
    /// `origin` is that place, on the screen.
    Particle(const Emitter& emitter, Point origin, Random& random);

    void advance(float seconds, Point gravity);
    bool isSpent() const { return age_ >= life_; }

    Point origin() const { return origin_; }
    /// Places a square of side 1 that is centred on (0, 0).
    Transform transform() const;
    /// Premultiplied.
    Color tint() const;

private:
    Point origin_;
    float age_ = 0;
    float life_;
    Point position_;
    Point velocity_;
    float radial_, tangential_;
    float startSize_, endSize_;
    float startSpin_, endSpin_;
    glm::vec4 startColor_, endColor_;
};

}  // namespace engine
