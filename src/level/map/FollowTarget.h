#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Keeps its object at the distance from another that it had when that was made its target.
class FollowTarget : public Component {
public:
    void SetTarget(SceneObject& object);
    void ClearTarget() { target = nullptr; }

private:
    void OnDisable() override { ClearTarget(); }
    void OnFrame() override;

    Ref<SceneObject> target;
    Vec2 offset{0};

    BOOST_DESCRIBE_CLASS(FollowTarget, (Component), (), (), ())
};

}  // namespace velmora
