#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/render/blend.h"
#include "engine/seconds.h"

namespace engine {

/// A value that differs from particle to particle, by at most `variance` either way.
template <class T>
struct Varied {
    T mean{};
    T variance{};
};

/// How a particle system makes its particles. Speeds are in units a second, and colours are straight, from 0 to 1.
struct Emitter {
    /// Any negative duration means this.
    static constexpr Seconds kEndless{-1};

    /// Reads a property list. On failure `error` says why.
    static std::optional<Emitter> parse(std::string_view propertyList, std::string& error);

    std::string texture;
    Blend blend = kBlendNormal;
    /// The most that live at once. They are born at a rate of `capacity` / `life` a second.
    int capacity = 0;
    Seconds duration{0};
    Varied<float> life;
    Varied<Point> birthplace;
    /// In degrees, anticlockwise from rightwards.
    Varied<float> angle;
    Varied<float> speed;
    Point gravity{0, 0};
    /// Accelerations away from the emitter, and anticlockwise around it.
    Varied<float> radial, tangential;
    /// A negative end size keeps the start size.
    Varied<float> startSize, endSize;
    Varied<float> startSpin, endSpin;
    Varied<glm::vec4> startColor, endColor;
};

}  // namespace engine
