/*
 * Plays the steps of one tutorial, from its stored checkpoint to its end, and reads tutorials from
 * content. Each frame updates the current step; when that is done, the next one starts, or the
 * manager is told that the tutorial has ended. Init must run before the start, since the steps and
 * the manager pointer are set there.
 */
#include "tutorial/TutorialStepController.h"

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/assets/Read.h"
#include "services/analytics/AnalyticHelper.h"
#include "shell/preferences/PlayerPrefs.h"
#include "tutorial/TutorialManager.h"

namespace velmora {
namespace {

void LogStep(int id, int step) {
    AnalyticHelper::LogEvent(fmt::format("click_tut_{0}_step_{1}", id, step));
}

}  // namespace

void TutorialStepController::Init(TutorialManager& owner) {
    manager = &owner;
    for (TutorialStep& step : listStep) step.Init(*this, owner);
    isStarted = false;
}

void TutorialStepController::StartStepController() {
    indexCurrentStep = PlayerPrefs::GetInt(TutorialManager::CheckpointKey(id), 0);
    // RequestTut has already sorted out checkpoints at or past the end, which also covers an empty
    // list; at() throws for an index out of range.
    currentStep = &listStep.at(indexCurrentStep);
    if (isLogToFirebase) LogStep(id, indexCurrentStep);
    currentStep->StartStep();
    IsDoneTut = false;
    isStarted = true;
}

void TutorialStepController::UpdateActionController() {
    if (!isStarted || IsDoneTut) return;
    currentStep->UpdateStep();
    // The step may have ended the tutorial: a skip, or an action that lost its target.
    if (IsDoneTut || manager->currentTutorial != this) return;
    if (!currentStep->CheckIfStepDone()) return;
    if (++indexCurrentStep >= std::ssize(listStep)) {
        IsDoneTut = true;
        manager->IsDoneCurrentTut();
        return;
    }
    currentStep = &listStep[indexCurrentStep];
    currentStep->StartStep();
    LogStep(id, indexCurrentStep);
}

void TutorialStepController::CheckPointCurrentStep() const {
    // Step 2 stores 3. In a tutorial of three steps that equals the size, and RequestTut then
    // marks it done instead of starting it.
    PlayerPrefs::SetInt(TutorialManager::CheckpointKey(id), indexCurrentStep + 1);
}

void TutorialStepController::ShowDataTalkOfCurrentStep() const {
    if (currentStep) currentStep->ShowDataStep();
}

namespace {

/// Reads the record in place, or from the file that the node names.
template <class T>
void ReadInPlaceOrFile(const ContentNode& node, T& record) {
    if (!node.IsString()) {
        // The explicit template argument selects the generic reader. A plain call would pick the
        // overloads below, which come back here without end.
        ReadValue<T>(node, record);
        return;
    }
    Content::Require(node.String(), node);
    // The parsed document is a temporary that lives until the end of this statement, so the whole
    // read has to happen within it.
    ReadValue<T>(Content::Parse(node.String())->Root(), record);
}

}  // namespace

void ReadValue(const ContentNode& node, TutHotelResource& resource) {
    ReadInPlaceOrFile(node, resource);
}

void ReadValue(const ContentNode& node, TutorialStepController& tutorial) {
    ReadInPlaceOrFile(node, tutorial);
}

}  // namespace velmora
