/*
 * Two waits that end by setting isDoneAction: one listens to the overlay's dark panel between
 * entry and exit, the other counts a time down update by update.
 */
#include "tutorial/actions/wait/WaitTutorialActions.h"

#include "engine/core/Time.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"

namespace velmora {

void TutorialActionWaitForTutCanvasClick::OnEnterAction() {
    TutorialAction::OnEnterAction();
    if (UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance()) {
        overlay->On_ClickDarkPanel.Add(this, &TutorialActionWaitForTutCanvasClick::Tapped);
    }
}

void TutorialActionWaitForTutCanvasClick::OnExitAction() {
    TutorialAction::OnExitAction();
    if (UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance()) {
        overlay->On_ClickDarkPanel.Remove(this, &TutorialActionWaitForTutCanvasClick::Tapped);
    }
}

void TutorialActionWaitForSeconds::OnEnterAction() {
    TutorialAction::OnEnterAction();
    counter = timeWait;
    if (counter <= 0) isDoneAction = true;
}

void TutorialActionWaitForSeconds::RunUpdateAction() {
    // A wait that ended on entry, or ran out in an earlier update, neither counts on below zero
    // nor sets the flag again.
    if (counter <= 0) return;
    counter -= Time::Delta();
    if (counter <= 0) isDoneAction = true;
}

}  // namespace velmora
