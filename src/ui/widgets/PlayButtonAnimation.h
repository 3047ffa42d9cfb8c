#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace velmora {

/// The endless pulse of a play button.
class PlayButtonAnimation : public Component {
public:
    /// Does nothing while the pulse runs.
    void ShowButton();
    void HideButton() { _sequenceLoop.Kill(); }

private:
    Tween _sequenceLoop;

    BOOST_DESCRIBE_CLASS(PlayButtonAnimation, (Component), (), (), ())
};

}  // namespace velmora
