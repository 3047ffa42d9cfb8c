#include "engine/render/Polygon.h"

namespace velmora {

Rect BoundsOf(const Polygon& shape) {
    if (shape.empty()) return {};
    Rect bounds{shape[0].position, shape[0].position};
    for (const Corner& corner : shape) bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

void Cut(Polygon& shape, Vec2 normal, float least) {
    Polygon kept;
    // Rounding can make a sliver cross the line more often than a convex shape would.
    for (size_t i = 0; i < shape.size() && kept.size() + 2 <= Polygon::capacity(); ++i) {
        const Corner& from = shape[i];
        const Corner& to = shape[(i + 1) % shape.size()];
        const float fromSide = glm::dot(from.position, normal) - least;
        const float toSide = glm::dot(to.position, normal) - least;
        if (fromSide >= 0) kept.push_back(from);
        if (fromSide * toSide >= 0) continue;
        const float t = fromSide / (fromSide - toSide);
        Vec2 position = Lerp(from.position, to.position, t);
        // Onto the line itself, which on an upright line is exact: art cut off by the window's edge then reaches its
        // last row and column on every device.
        position += normal * (least - glm::dot(position, normal));
        kept.push_back({position, Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    shape = kept;
}

void Clip(Polygon& shape, const Rect& rect) {
    const Rect bounds = BoundsOf(shape);
    if (!bounds.Overlaps(rect)) return shape.clear();
    if (bounds.min.x < rect.min.x) Cut(shape, {1, 0}, rect.min.x);
    if (bounds.max.x > rect.max.x) Cut(shape, {-1, 0}, -rect.max.x);
    if (bounds.min.y < rect.min.y) Cut(shape, {0, 1}, rect.min.y);
    if (bounds.max.y > rect.max.y) Cut(shape, {0, -1}, -rect.max.y);
}

}  // namespace velmora
