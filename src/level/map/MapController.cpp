/*
 * Takes the hotel's scene through a level by passing each stage on to its spots and machines.
 * FirstInit hands over the hotel's data before Initialized sets up the spots, tiers and order
 * pictures; Reset puts the same objects back for another round. StartGame and GameTimerDone also
 * raise the events by which other components follow the level.
 */
#include "level/map/MapController.h"

#include "data/GameDataManager.h"
#include "engine/scene/Scenes.h"
#include "level/map/checks/HotelCheck.h"
#include "level/spots/Room.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "level/stations/Upgradeable.h"

namespace velmora {
namespace {

// An object without an Upgradeable is passed over, so this can be called on any spot.
void ShowTier(SceneObject& object) {
    if (auto* upgradeable = object.Get<Upgradeable>()) upgradeable->Initialized();
}

}  // namespace

void MapController::Check(const ContentNode& at) const {
    HotelCheck::Run(*this, at);
}

void MapController::FirstInit() {
    GameDataManager::Instance()->UpdateHotelData(hotelInfo);
    Initialized();
}

void MapController::Initialized() {
    for (Coordinate* spot : coordinates) {
        spot->Initialized();
        ShowTier(spot->Object());
    }
    for (AutoMachine* machine : autoMachines) machine->Initialized();
    // Reaches tagged objects that are in none of the lists. Inactive ones are left out of this
    // search.
    for (SceneObject* object : Scenes::Root().Subtree(Search::ActiveOnly)) {
        if (object->tag == Upgradeable::kTag) ShowTier(*object);
    }
    ResetLocations();
    CacheImageItem();
}

void MapController::Reset() {
    ResetLocations();
    for (Coordinate* spot : coordinates) spot->Reset();
    for (AutoMachine* machine : autoMachines) machine->Reset();
    // A machine that is still locked is not set to idle.
    for (ManualMachineForSupervisor* machine : manualMachines) {
        if (machine->IsUnlocked()) machine->SetIdle();
    }
}

void MapController::ResetLocations() {
    for (BaseRoom* room : rooms) room->ResetLocation();
    for (OrderLocation* location : orderLocations) location->ResetLocation();
}

void MapController::InitTick() {
    for (Coordinate* spot : coordinates) spot->InitTickLocation();
}

void MapController::CheckUnlockFeature() {
    // Searches inactive objects as well, unlike the search in Initialized.
    for (auto* machine : Scenes::FindAll<MachineUpgradeState>(Search::All)) machine->CheckUnlockAnim();
    for (OrderLocation* location : orderLocations) location->CheckUnlockAnim();
    // Rooms are order locations too, and one that is revealed when unlocked would stay as the scene shows it for good.
    for (BaseRoom* room : rooms) room->CheckUnlockAnim();
}

void MapController::StartGame() {
    // The machines are started before the listeners of onGameStart are called.
    for (AutoMachine* machine : autoMachines) machine->AutoStart();
    onGameStart.Raise();
}

void MapController::GameTimerDone() {
    // Raised before the rooms are swept, so listeners such as the special guest's manager respond
    // while the guests are still in them.
    onGameCountDone.Raise();
    // The list is a separate vector made before the loop, so changing a room's state does not
    // disturb the walk through it.
    for (Room* room : GetDirtyAndFullRoom()) {
        room->SetDirtyRoom();
        room->ClearGuest();
    }
}

void MapController::CleanAllDirtyRoom() {
    for (Room* room : GetDirtyRoom()) room->FairyTaleFx();
}

void MapController::SpawnFullAutoMachine() {
    for (AutoMachine* machine : autoMachines) machine->SetFullSlot();
}

}  // namespace velmora
