#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Animator;
class UI_TutorialPopUp;

/// Ties the talk's animator to the overlay: it plays "Show", "Next" for a talk over one that shows, and "Hide", and the
/// end of "Hide" puts the talk away.
class TutorialAnimationEvent : public Component {
public:
    void Init(UI_TutorialPopUp& popUp);
    void SetContentState(bool isEnable);
    /// The end of the hide clip.
    void DisableContentTut();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnClipEnded(std::string_view clip);

    UI_TutorialPopUp* tutPopUp = nullptr;
    bool isShown = false;
    Ref<Animator> _animator;

    BOOST_DESCRIBE_CLASS(TutorialAnimationEvent, (Component), (), (), (_animator))
};

}  // namespace velmora
