#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Has an object that moves in fixed steps drawn between its last two places, with everything below it. A move
/// made outside a fixed step is shown at once.
class SmoothMotion : public Component {
public:
    /// The frame loop calls these around every fixed step.
    static void BeginStep();
    static void EndStep();

    /// From where it is to where it is drawn, in world units.
    Vec2 Lag() const;

    /// A longer step is a jump, and is not smoothed.
    float longestStep = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 before{0}, after{0};

    BOOST_DESCRIBE_CLASS(SmoothMotion, (Component), (longestStep), (), ())
};

}  // namespace velmora
