#include "tutorial/overlay/TutorialAnimationEvent.h"

#include "engine/widgets/Animator.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"

namespace velmora {

void TutorialAnimationEvent::OnCreate() {
    _animator->clipEnded.Add(this, &TutorialAnimationEvent::OnClipEnded);
}

void TutorialAnimationEvent::Init(UI_TutorialPopUp& popUp) {
    tutPopUp = &popUp;
}

void TutorialAnimationEvent::SetContentState(bool isEnable) {
    _animator->SetTrigger(isEnable ? "Show" : "Hide");
}

void TutorialAnimationEvent::OnClipEnded(std::string_view clip) {
    if (clip == "Hide") DisableContentTut();
}

void TutorialAnimationEvent::DisableContentTut() {
    if (tutPopUp) tutPopUp->DisableContent();
}

}  // namespace velmora
