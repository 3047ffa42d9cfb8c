/*
 * Chooses a tutorial for the current hotel, level and place, runs it frame by frame and records
 * its end. RequestTut starts the first match that is not done, and OnFrame passes each frame to
 * it. A tutorial that plays to its end arrives at IsDoneCurrentTut by itself, while skips, aborts
 * and give-ways are first marked done and then let go of what they held. The pointer to the
 * current tutorial is the shared state: null means that none runs.
 */
#include "tutorial/TutorialManager.h"

#include <fmt/format.h>
#include "engine/core/Log.h"

#include "data/UserDataManager.h"
#include "services/remote/RemoteValues.h"
#include "shell/preferences/PlayerPrefs.h"
#include "tutorial/TutorialHold.h"
#include "tutorial/overlay/UI_TutorialPopUp.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

UICanvasController& Layers() {
    return *UICanvasController::Instance();
}

}  // namespace

// The id fills the placeholder: 7 gives "KEY_IS_DONE_THIS_TUTORIAL_7".
std::string TutorialManager::DoneKey(int id) {
    return fmt::format(fmt::runtime(KEY_IS_DONE_THIS_TUTORIAL), id);
}

std::string TutorialManager::CheckpointKey(int id) {
    return fmt::format(fmt::runtime(KEY_GET_TUTORIAL_CHECKPOINT), id);
}

bool& TutorialManager::isEnableTut() {
    struct Switch {
        bool on = true;
    };
    return AppState<Switch>().on;
}

void TutorialManager::OnCreate() {
    SingletonMonoBehavior::OnCreate();
    isEnableTut() = RemoteValues::GetBool("IS_ENABLE_TUT", true);
}

void TutorialManager::OnDestroy() {
    // The scene goes, and the tutorial with it; what it held must not outlive it.
    if (currentTutorial && Instance().Get() == this) {
        LetGo();
        currentTutorial = nullptr;
    }
}

void TutorialManager::OnFrame() {
    if (currentTutorial) currentTutorial->UpdateActionController();
}

void TutorialManager::RequestTut(TutPositionShow place) {
    if (!isEnableTut()) return;
    // Place, hotel and level are stored before the search, because IsAllowShowThisTut compares
    // against them.
    showTutAt = place;
    currentHotel = UserDataManager::GetCurrentLocation();
    currentLevel = UserDataManager::GetCurrentLevel();
    if (currentHotel < 0 || currentHotel >= std::ssize(listTutorialResources)) {
        Log::Error("There are no tutorials for hotel {}", currentHotel);
        return;
    }
    for (TutorialStepController& tutorial : listTutorialResources[currentHotel].listTutorialController) {
        if (!IsAllowShowThisTut(tutorial)) continue;
        // A checkpoint taken in the last step points past the end: there is nothing left of it to play.
        if (PlayerPrefs::GetInt(CheckpointKey(tutorial.id), 0) >= std::ssize(tutorial.listStep)) {
            SetThisTutDone(tutorial.id);
            continue;
        }
        Start(tutorial);
        return;
    }
}

void TutorialManager::Start(TutorialStepController& tutorial) {
    // A running tutorial gives way, not done, but letting go of all it held.
    if (currentTutorial) {
        LetGo();
        currentTutorial = nullptr;
        Layers().HideLayer(UICanvasKey::TUTORIAL);
    }
    Layers().ShowLayer<UI_TutorialPopUp>(UICanvasKey::TUTORIAL)->SetWhereTutShowing(showTutAt);
    // Points into listTutorialResources, so that list must not be changed while a tutorial runs.
    currentTutorial = &tutorial;
    // Before the first step, which may end the tutorial at once and give the back key back.
    Layers().SetStateBackButton(true);
    tutorial.Init(*this);
    tutorial.StartStepController();
}

bool TutorialManager::IsAllowShowThisTut(const TutorialStepController& data) const {
    return data.levelShow == currentLevel && data.showTutAt == showTutAt && !IsThisTutDone(data.id);
}

// The presence of the key is what counts; its value is not read.
bool TutorialManager::IsThisTutDone(int id) const {
    return PlayerPrefs::HasKey(DoneKey(id));
}

void TutorialManager::SetThisTutDone(int id) const {
    if (!IsThisTutDone(id)) PlayerPrefs::SetInt(DoneKey(id), 1);
}

// Marks only a show-once tutorial as done; another one can be requested again. It releases no
// holds itself, which is why early ends go through EndEarly.
void TutorialManager::IsDoneCurrentTut() {
    if (!currentTutorial) return;
    if (currentTutorial->isThisTutOnlyShowOnce) SetThisTutDone(currentTutorial->id);
    Layers().SetStateBackButton(false);
    currentTutorial = nullptr;
    Layers().HideLayer(UICanvasKey::TUTORIAL);
}

void TutorialManager::OnSkipTut() {
    if (!currentTutorial) return;
    // Written whatever isThisTutOnlyShowOnce says, so a skipped tutorial does not come back even
    // if it is a repeatable one.
    MarkThisTutDoneBeforeStepEnd();
    EndEarly();
}

void TutorialManager::AbortTut(std::string_view problem) {
    Log::Error("Tutorial {} stops: {}", currentTutorial ? currentTutorial->id : -1, problem);
    OnSkipTut();
}

void TutorialManager::GiveWayTut(std::string_view reason) {
    Log::Info("Tutorial {} gives way: {}", currentTutorial ? currentTutorial->id : -1, reason);
    OnSkipTut();
}

// Needs a running tutorial. IsDoneTut is set first, so that an UpdateActionController further up
// the call stack stops instead of moving to the next step. The action is left before the release,
// which thus has the last word on the switches.
void TutorialManager::LetGo() {
    TutorialStepController& tutorial = *currentTutorial;
    tutorial.IsDoneTut = true;
    if (tutorial.currentStep) tutorial.currentStep->ExitRunningAction();
    TutorialHold::Release();
}

void TutorialManager::EndEarly() {
    // Must come first: IsDoneCurrentTut clears the pointer that LetGo reads and hides the overlay.
    LetGo();
    IsDoneCurrentTut();
}

void TutorialManager::MarkThisTutDoneBeforeStepEnd() const {
    if (currentTutorial) PlayerPrefs::SetInt(DoneKey(currentTutorial->id), 1);
}

void TutorialManager::CheckPointCurrentTut() const {
    if (currentTutorial) currentTutorial->CheckPointCurrentStep();
}

void TutorialManager::ShowDataOfcurrentStep() const {
    if (currentTutorial) currentTutorial->ShowDataTalkOfCurrentStep();
}

}  // namespace velmora
