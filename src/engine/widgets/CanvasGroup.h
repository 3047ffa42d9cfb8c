#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Fades or switches off everything on and below its object at once. Groups inside each other multiply.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// When false, buttons and toggles below still stop a touch but do not answer it.
    bool interactable = true;
    /// When false, touches pass through.
    bool blocksTouches = true;

private:
    BOOST_DESCRIBE_CLASS(CanvasGroup, (Component), (alpha, interactable, blocksTouches), (), ())
};

}  // namespace velmora
