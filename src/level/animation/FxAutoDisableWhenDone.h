#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Deactivates its object once the `ParticleSystem` on it has run for its duration, live particles or not.
class FxAutoDisableWhenDone : public Component {
private:
    void OnEnable() override;
    void OnFrame() override;

    float counter = 0;

    BOOST_DESCRIBE_CLASS(FxAutoDisableWhenDone, (Component), (), (), ())
};

}  // namespace velmora
