#pragma once

#include <boost/container/static_vector.hpp>

#include "engine/core/Math.h"

namespace velmora {

struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// A convex shape: a triangle or a quad, with room for the corners that cutting adds.
using Polygon = boost::container::static_vector<Corner, 12>;

Rect BoundsOf(const Polygon& shape);

/// Keeps the part whose points have a dot product with `normal` of at least `least`.
void Cut(Polygon& shape, Vec2 normal, float least);

/// Keeps the part inside `rect`.
void Clip(Polygon& shape, const Rect& rect);

}  // namespace velmora
