/*
 * Carries out tutorial steps that act on a level: its clock, its quit buttons, its machines and
 * rooms, the camera and the staff. A Do that needs an object of the level looks it up at the
 * moment it runs, and when there is none it ends the tutorial through Abort, with a message that
 * names what was lacking. The time scale and the quit switches are shared state outside the
 * actions, and no Do here puts back the value it replaced.
 */
#include "tutorial/actions/set/SetGameActions.h"

#include "data/UserDataManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"
#include "level/spots/Room.h"
#include "level/staff/Supervisor.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "level/view/MenuScene.h"
#include "screens/results/UI_Lose.h"
#include "screens/results/UI_Pause.h"
#include "shell/language/LanguageManager.h"
#include "ui/bubbles/UI_Description.h"

namespace velmora {
namespace {

constexpr float kStaffLineSeconds = 4;
/// From the check-in desk to the receptionist's head, and from the supervisor's feet to his.
constexpr Vec2 kReceptionistTalk{-0.1f, 0.27f};
constexpr Vec2 kSupervisorTalk{0, 1.1f};

}  // namespace

void TutorialActionSetTimeScale::Do() {
    Time::SetScale(timeScaleValue);
}

void TutorialActionSetStateQuitPauseMenu::Do() {
    // The two switches have opposite senses, so the second takes the negated value: false here
    // turns quitting off in the pause menu and sets the lose screen's disabling switch to true.
    UI_Pause::isEnableQuitButton() = isEnableQuitButton;
    UI_Lose::isDisableQuitAndUpgradeButton() = !isEnableQuitButton;
}

void TutorialActionSetStateCooldownCoffeMachine::Do() {
    const auto map = MapController::Instance();
    AutoMachine* machine = map ? map->GetAutoMachine() : nullptr;
    if (!machine) return Abort("the hotel has no coffee machine");
    // The field goes in unchanged as the pause flag: true holds the ring, false lets it go.
    machine->PauseTimeCircle(isAllowCooldown);
}

void TutorialActionSetDirtyAllRoom::Do() {
    const auto map = MapController::Instance();
    if (!map) return Abort("there is no hotel whose rooms could turn dirty");
    // With no empty room the loop does nothing and the tutorial goes on; a missing map is what
    // aborts it.
    for (Room* room : map->GetEmptyRoom()) room->SetDirtyRoom();
}

void TutorialActionZoomCamera::Do() {
    const auto scene = MenuScene::Instance();
    if (!scene) return Abort("there is no camera to zoom");
    if (isZoomIn) {
        scene->ZoomIn();
    } else {
        scene->ZoomOut();
    }
}

void TutorialActionShowDescriptionStaff::Do() {
    // Tested before the lookups, so an empty key passes quietly even where there are no bubbles or
    // staff.
    if (contentShow.empty()) return;
    const auto bubbles = UI_Description::Instance();
    if (!bubbles) return Abort("there are no speech bubbles");
    Vec2 point;
    if (isOlivia) {
        const auto map = MapController::Instance();
        CheckInLocation* desk = map ? map->GetCheckLocation(MapController::CheckingLocation::CheckIn) : nullptr;
        if (!desk) return Abort("the hotel has no check-in desk for the receptionist to speak at");
        // A desk at (2, 1) puts the point at (1.9, 1.27).
        point = desk->Object().WorldPosition() + kReceptionistTalk;
    } else {
        const Ref<Supervisor> supervisor = Supervisor::Instance();
        if (!supervisor) return Abort("the hotel has no supervisor to speak");
        // A supervisor at (2, 1) puts the point at (2, 2.1), straight above him.
        point = supervisor->Object().WorldPosition() + kSupervisorTalk;
    }
    bubbles->ShowContent(Localized(contentShow), BubblePoint(point), kStaffLineSeconds, false);
}

void TutorialSetStateBurgerMachine::Do() {
    // Found by searching the scenes, not through the map; if there are several, the first one
    // found is changed.
    auto* machine = Scenes::FindFirst<ManualMachineForSupervisor>(Search::All);
    if (!machine) return Abort("the hotel has no manual machine");
    machine->SetStateUnLock(enableState);
}

void TutorialActionRepayBooster::Do() {
    // The amount is fixed at one, and typeRepay is read through `this` when the callable runs.
    StoreWithMarks([this] { UserDataManager::UpdateUserAsset(typeRepay, 1, SourceCurrency::WIN_GAME); });
}

}  // namespace velmora
