#pragma once

#include "engine/core/Math.h"

namespace velmora {

struct HotelDataCamera;

/// Where the camera stands, and half the height of what it sees.
struct HotelView {
    Vec2 position{0};
    float size = 0;

    /// The smallest view that holds the whole playing area, resting on its bottom edge.
    static HotelView OfLevel(const HotelDataCamera& bounds, float aspect);
    /// The largest view that stays inside the hotel's scenery, resting on its bottom edge.
    static HotelView OfLobby(const HotelDataCamera& bounds, float aspect);
};

}  // namespace velmora
