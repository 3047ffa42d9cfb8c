/*
 * Passes the settings of the actions on to the tutorial overlay. The overlay is fetched anew in
 * each Do, and when there is none the action does nothing, so a missing overlay does not end the
 * tutorial.
 */
#include "tutorial/actions/set/SetOverlayActions.h"

#include "tutorial/overlay/UI_TutorialPopUp.h"

namespace velmora {

void TutorialActionEnableDarkColorTut::Do() {
    if (UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance()) overlay->SetDarkColorState(isEnableDarkColor);
}

void TutorialActionShowSkipButton::Do() {
    if (UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance()) overlay->EnableSkipButton();
}

void TutorialActionStateRaycastTutorial::Do() {
    if (UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance()) overlay->SetStateRaycastTarget(isActiveRaycast);
}

void TutorialStateInTutorialText::Do() {
    if (UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance()) overlay->SetStateInTutorial(isShow);
}

}  // namespace velmora
