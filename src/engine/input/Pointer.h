#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// A finger, or the mouse, from the moment that it goes down. Places are screen points.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    /// Where the event before this one left it.
    Vec2 previous{0};
    Vec2 start{0};
    /// It has moved too far for a tap, at some time.
    bool dragged = false;
    /// The interface keeps it from the world.
    bool shielded = false;
    /// What it went down on: the object of a `TouchArea` or, when shielded, of the interface.
    Ref<SceneObject> picked;
};

/// A turn of the wheel with the mouse at a screen point. Away from the player and to the right are positive.
struct WheelTurn {
    Vec2 position{0};
    Vec2 notches{0};
};

/// A screen point in an object's own space.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 point);

}  // namespace velmora
