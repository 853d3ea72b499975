#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <initializer_list>

namespace engine {

/// A position or an offset. The origin is at the lower left and y points up.
using Point = glm::vec2;

/// An affine map from one space to another; `outer * inner` applies `inner` first.
using Transform = glm::mat3;

inline constexpr Transform kIdentity{1.0f};

/// Where a point lands in a space that has collapsed to scale 0: no box reaches this far.
inline constexpr Point kNowhere{-1e9f, -1e9f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr Point corner() const { return {width, height}; }
    bool operator==(const Size&) const = default;
};

/// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool operator==(const PixelSize&) const = default;
};

/// An axis-aligned box. Its edges belong to it, but an empty box holds no point and meets nothing.
struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect from(Point origin, Size size) {
        return {origin.x, origin.y, origin.x + size.width, origin.y + size.height};
    }
    static constexpr Rect around(Point center, Size size) { return from(center - size.center(), size); }
    /// The smallest box that holds all the points, of which there is at least one.
    static Rect enclosing(std::initializer_list<Point> points);

    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point origin() const { return {left, bottom}; }
    constexpr Point center() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool isEmpty() const { return !(right > left && top > bottom); }

    bool contains(Point point) const;
    bool intersects(const Rect& other) const;
    /// The part that both boxes share; empty when there is none.
    Rect intersection(const Rect& other) const;
    /// The smallest box that holds both; an empty one adds nothing.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Scales, then turns clockwise by `degrees`, then moves the origin to `position`.
Transform makeTransform(Point position, float degrees = 0, Point scale = {1, 1});

inline Point transformPoint(const Transform& transform, Point point) {
    return Point{transform[0]} * point.x + Point{transform[1]} * point.y + Point{transform[2]};
}

/// The point that `transform` maps to `point`, or `kNowhere` when the transform has collapsed.
Point untransformPoint(const Transform& transform, Point point);

/// The axis-aligned box around the transformed corners of `rect`.
Rect transformRect(const Transform& transform, const Rect& rect);

float distance(Point a, Point b);

}  // namespace engine
