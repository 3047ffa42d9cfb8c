#pragma once

#include "engine/widgets/CanvasGroup.h"

namespace velmora {

/// Fades the splash in and out, then lets the title scene replace it.
class Splash : public Component {
private:
    void OnStart() override;

    float introTime = 2;
    float fadeInTime = 1;
    float fadeOutTime = 1;
    Ref<CanvasGroup> fadeImageCanvas;

    BOOST_DESCRIBE_CLASS(Splash, (Component), (), (), (introTime, fadeInTime, fadeOutTime, fadeImageCanvas))
};

}  // namespace velmora
