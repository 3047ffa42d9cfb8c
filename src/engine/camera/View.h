#pragma once

#include "engine/core/Math.h"

namespace velmora {

class SceneObject;

/// How world positions land on the screen. There are two views: the main camera's, and the fixed one of the
/// interface, whose origin is the middle of the screen and whose unit is 100 canvas pixels.
struct View {
    Vec2 center{0};
    float pixelsPerUnit = 1;

    static View Interface();
    /// The main camera's; the interface's when there is no camera.
    static View World();
    /// The one that this object is seen through.
    static View Of(const SceneObject& object);

    Affine ToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Point(point); }
};

/// The world position at which `other` would appear on the same spot of the screen as `object` does.
Vec2 PositionSeenAs(const SceneObject& object, const SceneObject& other);

}  // namespace velmora
