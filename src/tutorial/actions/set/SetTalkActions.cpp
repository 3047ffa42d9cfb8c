/*
 * Steers the tutorial's talk and marks its progress through the manager and the overlay, doing
 * nothing when the one it needs is absent.
 */
#include "tutorial/actions/set/SetTalkActions.h"

#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"

namespace velmora {

void TutorialActionShowDataStep::Do() {
    if (const auto manager = TutorialManager::Instance()) manager->ShowDataOfcurrentStep();
}

void TutorialActionShowBlankPanel::Do() {
    if (UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance()) overlay->ShowBlankPanel(true);
}

void TutorialActionMarkCheckPointTutFromHere::Do() {
    if (const auto manager = TutorialManager::Instance()) manager->CheckPointCurrentTut();
}

// Sets the mark through the same code as Do, and returns true even when there was no manager to
// set it.
bool TutorialActionMarkCheckPointTutFromHere::StoreMark() {
    Do();
    return true;
}

void TutorialActionMarkThisTutDoneFromHere::Do() {
    if (const auto manager = TutorialManager::Instance()) manager->MarkThisTutDoneBeforeStepEnd();
}

// As with the checkpoint, the result is true whether or not a manager was there.
bool TutorialActionMarkThisTutDoneFromHere::StoreMark() {
    Do();
    return true;
}

}  // namespace velmora
