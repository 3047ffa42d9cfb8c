/*
 * Drives the life of a tutorial action: entering resets its flags, each frame's update runs the
 * hooks, and leaving closes it to further updates. The static helpers reach the running tutorial
 * through the manager, to end it early or to store marks with a payment.
 */
#include "tutorial/TutorialAction.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/SaveStore.h"
#include "tutorial/TutorialManager.h"

namespace velmora {

void TutorialAction::OnEnterAction() {
    isDoneAction = false;
    firstTimeUpdateAction = false;
    isStartAction = true;
}

// Leaves isDoneAction as it is; only entering clears it.
void TutorialAction::OnExitAction() {
    firstTimeUpdateAction = false;
    isStartAction = false;
}

void TutorialAction::Abort(std::string_view problem) {
    if (const auto manager = TutorialManager::Instance(); manager && manager->IsHavingTut()) {
        manager->AbortTut(problem);
    } else {
        Log::Error("Tutorial action: {}", problem);
    }
}

// Without a running tutorial this does nothing, while Abort still logs its problem.
void TutorialAction::GiveWay(std::string_view reason) {
    if (const auto manager = TutorialManager::Instance(); manager && manager->IsHavingTut()) {
        manager->GiveWayTut(reason);
    }
}

void TutorialAction::StoreWithMarks(const std::function<void()>& changes) {
    AppService<SaveStore>().Transact([&] {
        const auto manager = TutorialManager::Instance();
        const TutorialStepController* before = manager ? manager->currentTutorial : nullptr;
        changes();
        // Unless the changes ended the tutorial, put another in its place or left the scene.
        if (before && manager && manager->currentTutorial == before && before->currentStep) {
            before->currentStep->StoreMarksAfterCurrent();
        }
    });
}

// On the first update after entering, both hooks run in the same frame, the first-time one before
// the regular one.
void TutorialAction::UpdateAction() {
    if (!isStartAction) return;
    if (!firstTimeUpdateAction) {
        firstTimeUpdateAction = true;
        FirstTimeUpdateAction();
        // The first-time hook may have ended the tutorial, and with it this action.
        if (!isStartAction) return;
    }
    RunUpdateAction();
}

}  // namespace velmora
