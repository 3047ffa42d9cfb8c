#include "tutorial/overlay/TutorialAnimationEvent.h"

#include "engine/widgets/Animator.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"

namespace velmora {

void TutorialAnimationEvent::OnCreate() {
    _animator->clipEnded.Add(this, &TutorialAnimationEvent::OnClipEnded);
}

void TutorialAnimationEvent::OnDisable() {
    isShown = false;
}

void TutorialAnimationEvent::Init(UI_TutorialPopUp& popUp) {
    tutPopUp = &popUp;
}

void TutorialAnimationEvent::SetContentState(bool isEnable) {
    // A talk that follows another keeps the dark panel: "Show" fades the whole content in from nothing, which made
    // the screen blink bright between two talks.
    _animator->SetTrigger(!isEnable ? "Hide" : isShown ? "Next" : "Show");
    isShown = isEnable;
}

void TutorialAnimationEvent::OnClipEnded(std::string_view clip) {
    if (clip == "Hide") DisableContentTut();
}

void TutorialAnimationEvent::DisableContentTut() {
    if (tutPopUp) tutPopUp->DisableContent();
}

}  // namespace velmora
