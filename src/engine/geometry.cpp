/*
 * Works out boxes and affine maps for the geometry types. Boxes are compared by their edges, with
 * a small tolerance where a point or another box may just touch them. Transforms are built column
 * by column, and the inverse is solved directly for one point instead of inverting the matrix.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// A point on an edge should stay on it after a round trip through a scaled space.
constexpr float kEdgeTolerance = 1e-3f;

}  // namespace

Rect Rect::enclosing(std::initializer_list<Point> points) {
    // Starting from the first point rather than from a default box keeps (0, 0) out of the result.
    Rect box = from(*points.begin(), {});
    for (const Point point : points) {
        box = {std::min(box.left, point.x), std::min(box.bottom, point.y), std::max(box.right, point.x),
               std::max(box.top, point.y)};
    }
    return box;
}

bool Rect::contains(Point point) const {
    return !isEmpty() && point.x >= left - kEdgeTolerance && point.x <= right + kEdgeTolerance &&
           point.y >= bottom - kEdgeTolerance && point.y <= top + kEdgeTolerance;
}

bool Rect::intersects(const Rect& other) const {
    // Boxes that are apart give a negative width or height here. A gap within the tolerance still
    // counts as touching: right edge 10 against left edge 10.0005 gives about -0.0005, which
    // passes.
    const Rect shared = intersection(other);
    return !isEmpty() && !other.isEmpty() && shared.width() >= -kEdgeTolerance && shared.height() >= -kEdgeTolerance;
}

Rect Rect::intersection(const Rect& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

Rect Rect::united(const Rect& other) const {
    if (isEmpty() || other.isEmpty()) return isEmpty() ? other : *this;
    return enclosing({origin(), {right, top}, other.origin(), {other.right, other.top}});
}

Transform makeTransform(Point position, float degrees, Point scale) {
    const float cosine = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
    const float sine = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
    // The first two columns are the images of the x and y axes. At 90 degrees and scale 1 the x
    // axis becomes (0, -1), which is clockwise with y up.
    return {{cosine * scale.x, -sine * scale.x, 0}, {sine * scale.y, cosine * scale.y, 0}, {position, 1}};
}

Point untransformPoint(const Transform& transform, Point point) {
    const Point xAxis{transform[0]};
    const Point yAxis{transform[1]};
    // The determinant, by which Cramer's rule divides below; near 0 there is no inverse. With
    // scale 2 and position (10, 0), the point (14, 6) has offset (4, 6) and area 4, giving (8, 12)
    // / 4 = (2, 3).
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(area) < 1e-12f) return kNowhere;
    const Point offset = point - Point{transform[2]};
    return Point{offset.x * yAxis.y - offset.y * yAxis.x, xAxis.x * offset.y - xAxis.y * offset.x} / area;
}

Rect transformRect(const Transform& transform, const Rect& rect) {
    const auto corner = [&](float x, float y) { return transformPoint(transform, {x, y}); };
    // A line stays a line however it is turned, although the box around a slanted one has an area.
    if (rect.isEmpty()) return Rect::from(corner(rect.left, rect.bottom), {});
    // A turn or a negative scale can make any corner the outermost one, so two opposite corners
    // would not do.
    return Rect::enclosing({corner(rect.left, rect.bottom), corner(rect.right, rect.bottom),
                            corner(rect.right, rect.top), corner(rect.left, rect.top)});
}

float distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace engine
