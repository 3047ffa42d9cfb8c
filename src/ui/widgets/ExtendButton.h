#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Button;
class CanvasGroup;

/// Has its object's button answer a tap with a punch, for the length of which it is dimmed and locked.
class ExtendButton : public Component {
public:
    /// Adds a button if the object has none.
    void Init();
    void SetInteraction(bool isInteraction);
    /// What runs when the punch ends, in place of what did before. An empty action changes nothing.
    void AddListener(Action action);

private:
    void OnCreate() override { Init(); }
    void PerformActionAnimation();
    void ActionActive();

    Ref<Button> button;
    float delayAnim = 0.35f;
    Vec2 vectorScale{0.1f};
    Action baseAction;
    Ref<CanvasGroup> canvasGroup;
    bool isInited = false;

    BOOST_DESCRIBE_CLASS(ExtendButton, (Component), (), (), (delayAnim, vectorScale))
};

}  // namespace velmora
