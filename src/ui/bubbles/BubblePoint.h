#pragma once

#include "engine/core/Math.h"

namespace velmora {

class SceneObject;

/// What a bubble points at. The hotel and the interface are seen through different views, so it knows which it is in.
class BubblePoint {
public:
    /// A position in the hotel.
    BubblePoint(Vec2 hotelPosition) : position(hotelPosition) {}
    /// Where an object is now, be it in the hotel or on a screen. The offset is in units of 100 pixels.
    BubblePoint(const SceneObject& object, Vec2 offset = Vec2(0));

    /// As a local point of `rect`.
    Vec2 In(const SceneObject& rect) const;

private:
    Vec2 position;
    bool isOnInterface = false;
};

}  // namespace velmora
