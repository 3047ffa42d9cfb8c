#pragma once

#include <boost/describe.hpp>

#include "engine/core/Math.h"

namespace velmora {

/// Where something sits in a rectangle that is larger than it.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
BOOST_DESCRIBE_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

/// The share of the spare room that lies to its left and below it.
inline Vec2 ShareOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f;
}

/// A box of that size, aligned in `room`.
inline Rect Aligned(Vec2 size, const Rect& room, Alignment alignment) {
    const Vec2 corner = room.min + (room.Size() - size) * ShareOf(alignment);
    return {corner, corner + size};
}

}  // namespace velmora
