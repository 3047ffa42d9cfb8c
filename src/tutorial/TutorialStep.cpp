/*
 * Runs a step's actions one after another. StartStep enters the first, and UpdateStep updates the
 * current one and, once it is done, leaves it and enters the next. The step is done when the index
 * passes the end of the list.
 */
#include "tutorial/TutorialStep.h"

#include "engine/core/Log.h"

#include "shell/language/LanguageManager.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"
#include "ui/bubbles/UI_Description.h"

namespace velmora {

void TutorialStep::Init(TutorialStepController& owner, TutorialManager&) {
    controller = &owner;
    for (const std::shared_ptr<TutorialAction>& action : listAction) action->Init();
}

void TutorialStep::StartStep() {
    currentAction = nullptr;
    if (listAction.empty()) {
        // With no action the index 0 already equals the list's size, so the step counts as done at
        // the controller's next check.
        Log::Error("Can start this step cause list action have no action");
        indexAction = 0;
        return;
    }
    indexAction = 0;
    currentAction = listAction.front().get();
    currentAction->OnEnterAction();
}

bool TutorialStep::CheckIfStepDone() const {
    return indexAction >= std::ssize(listAction);
}

void TutorialStep::UpdateStep() {
    if (!currentAction) return;
    TutorialAction& action = *currentAction;
    action.UpdateAction();
    // If the update ended the tutorial, the action has already been left; going on would leave it
    // twice and enter another.
    if (!action.isDoneAction || !action.isStartAction) return;
    ++indexAction;
    action.OnExitAction();
    if (indexAction < std::ssize(listAction)) {
        currentAction = listAction[indexAction].get();
        currentAction->OnEnterAction();
    }
}

void TutorialStep::ExitRunningAction() {
    if (currentAction && currentAction->isStartAction) currentAction->OnExitAction();
}

void TutorialStep::StoreMarksAfterCurrent() const {
    // The work happens in the condition. With action 1 running, marks at 2 and 3 and an ordinary
    // action at 4, it stores two marks and stops at 4.
    for (auto next = static_cast<size_t>(indexAction) + 1; next < listAction.size() && listAction[next]->StoreMark();
         ++next) {
    }
}

void TutorialStep::ShowDataStep() const {
    if (const auto bubbles = UI_Description::Instance(); bubbles && bubbles->IsShowingContent()) {
        bubbles->DisableAllDescription();
    }
    if (UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance()) {
        overlay->SetUpTutorial(avatarSide, avatarGender, positionTalk,
                               contentShow.empty() ? std::string() : Localized(contentShow));
    }
}

}  // namespace velmora
