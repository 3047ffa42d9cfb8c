#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// A cloud of the sky that drifts across a stretch of the world and comes back in at the far end.
class Cloud : public Component {
public:
    /// Takes its height from the scene and a random place along its stretch.
    void Init();
    /// One frame's drift: a bigger cloud goes slower.
    void UpdateMoving(float offsetX);
    /// Out at one end, it is moved to the other, where it shows from the next frame on.
    void CheckIfTouchThreshold();

    float minOffsetX = -14;
    float maxOffsetX = 14;
    float cloudSize = 1;
    Vec2 position{0};

    BOOST_DESCRIBE_CLASS(Cloud, (Component), (minOffsetX, maxOffsetX, cloudSize), (), ())
};

/// Moves the clouds below it in each frame.
class CloudManager : public Component {
public:
    float cloudMoveSpeed = 0.01f;

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<Ref<Cloud>> _cloudManagers;

    BOOST_DESCRIBE_CLASS(CloudManager, (Component), (cloudMoveSpeed), (), (_cloudManagers))
};

}  // namespace velmora
