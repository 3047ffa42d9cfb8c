/*
 * Builds, inverts and applies plane mappings, and steps a point towards a target.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace velmora {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    // Without a turn the axes stay exact and no trigonometry is needed.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // The absolute axis vectors add up to the full extent: a 2 by 1 box turned by 90 degrees
    // becomes 1 by 2.
    return Rect::Around(Point(rect.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (std::abs(determinant) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // `Vector` reads only the axes, which are already set here.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
    const float gap = glm::distance(from, to);
    // The test for a zero gap prevents a division by zero when `distance` is negative.
    return gap <= distance || gap == 0 ? to : from + (to - from) * (distance / gap);
}

}  // namespace velmora
