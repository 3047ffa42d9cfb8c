#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace velmora {

/// Makes the sprite of its object blink for ever. The end of a level may kill all tweens, so it then starts again.
class TweenLightBulb : public Component {
public:
    void ActiveLight();

private:
    void OnStart() override;
    Task Relight();

    /// Seconds from lit to dark.
    float duration = 1;
    Tween blink;

    BOOST_DESCRIBE_CLASS(TweenLightBulb, (Component), (), (), (duration))
};

}  // namespace velmora
