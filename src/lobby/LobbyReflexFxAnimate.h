#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// A shine that sweeps across a lobby button every `interval` seconds: `_reflex` is moved from `minValue` to
/// `maxValue` along its parent, which masks it to the button's face.
class LobbyReflexFxAnimate : public Component {
public:
    float speed = 600;
    float interval = 5;
    float minValue = -200;
    float maxValue = 200;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Place();

    Ref<SceneObject> _reflex;
    float counter = 0;
    bool isActiveTween = false;
    float valueReflex = 0;

    BOOST_DESCRIBE_CLASS(LobbyReflexFxAnimate, (Component), (speed, interval, minValue, maxValue), (), (_reflex))
};

}  // namespace velmora
