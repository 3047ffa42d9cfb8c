#pragma once

#include <glm/glm.hpp>

namespace velmora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright box between two corners.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    /// The point at `share` of the way from `min` to `max`.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

/// A mapping of the plane: where the two axes point and where the origin lands.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    /// The upright box around the mapped corners of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// A mapping that flattens the plane has no inverse; everything then maps to the origin.
    Affine Inverse() const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A step of at most `distance` that never passes `to`.
Vec2 MoveTowards(Vec2 from, Vec2 to, float distance);

}  // namespace velmora
