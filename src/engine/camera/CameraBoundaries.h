#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// While it is enabled, keeps all that the `CameraController` on its object shows inside a box of the world.
class CameraBoundaries : public Component {
public:
    float LimitSize(float size) const;
    Vec2 LimitPosition(Vec2 position, float size) const;

    /// An empty one limits nothing.
    Rect area;

private:
    bool Applies() const { return IsLive() && !area.IsEmpty(); }

    BOOST_DESCRIBE_CLASS(CameraBoundaries, (Component), (area), (), ())
};

}  // namespace velmora
