/*
 * Holds the tutorial until something happens in the level, by listening to an event of a desk or
 * of the coffee machine. On entry an action finds its object and adds a handler, the handler sets
 * isDoneAction, and leaving the action removes the handler again. A missing object is noted with
 * Missing, after the base class's entry has cleared the old note, and aborts the tutorial in the
 * first frame.
 */
#include "tutorial/actions/wait/WaitLevelActions.h"

#include "engine/input/Input.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/spots/CheckInLocation.h"
#include "level/stations/AutoMachine.h"

namespace velmora {
namespace {

// Null when there is no map; the callers turn that into a Missing note.
CheckInLocation* Desk(MapController::CheckingLocation location) {
    const auto map = MapController::Instance();
    return map ? map->GetCheckLocation(location) : nullptr;
}

}  // namespace

void TutorialActionWaitForChoosedRoom::OnEnterAction() {
    TutorialWaitAction::OnEnterAction();
    desk = Desk(MapController::CheckingLocation::CheckIn);
    if (!desk) return Missing("the hotel has no check-in desk");
    desk->On_GuestReachChoseRoom.Add(this, &TutorialActionWaitForChoosedRoom::Chosen);
    // Records that this action has the interface's taps switched off, so that OnExitAction knows
    // whether it still has to switch them on.
    holding = true;
    Input::Switches().detectsInterface = false;
    if (const auto guests = GuestFactory::Instance()) {
        for (Guest* guest : guests->GetCurrentGuest()) guest->PauseOrder(true);
    }
}

void TutorialActionWaitForChoosedRoom::OnExitAction() {
    TutorialWaitAction::OnExitAction();
    // Without a desk, entry stopped before it changed anything, so there is nothing to undo.
    if (!desk) return;
    desk->On_GuestReachChoseRoom.Remove(this, &TutorialActionWaitForChoosedRoom::Chosen);
    // Left before a room was tapped, as when the tutorial is skipped: the interface takes taps again too.
    if (holding) Input::Switches().detectsInterface = true;
    holding = false;
    if (const auto guests = GuestFactory::Instance()) {
        // Runs after a choice as well as after an early exit, since Chosen leaves the guests
        // paused.
        for (Guest* guest : guests->GetCurrentGuest()) guest->PauseOrder(false);
    }
}

void TutorialActionWaitForChoosedRoom::Chosen() {
    // Cleared so that OnExitAction does not touch the switch a second time.
    holding = false;
    Input::Switches().detectsInterface = true;
    isDoneAction = true;
}

void TutorialActionWaitForCoffeeDone::OnEnterAction() {
    TutorialWaitAction::OnEnterAction();
    const auto map = MapController::Instance();
    machine = map ? map->GetAutoMachine() : nullptr;
    if (!machine) return Missing("the hotel has no coffee machine");
    // A cup already on the shelf was made before anyone listened; waiting for the event would hold
    // the player until the next one.
    if (!machine->isEmpty()) {
        isDoneAction = true;
        return;
    }
    machine->On_MachineDone.Add(this, &TutorialActionWaitForCoffeeDone::Made);
}

void TutorialActionWaitForCoffeeDone::OnExitAction() {
    TutorialWaitAction::OnExitAction();
    if (machine) machine->On_MachineDone.Remove(this, &TutorialActionWaitForCoffeeDone::Made);
}

void TutorialActionWaitForGuestComeToReceipt::OnEnterAction() {
    TutorialWaitAction::OnEnterAction();
    desk = Desk(CheckingLocationType);
    // The note does not end the action here; FirstTimeUpdateAction aborts with it.
    if (!desk) return Missing("the hotel has no such reception desk");
    desk->On_GuestReachReceiptTable.Add(this, &TutorialActionWaitForGuestComeToReceipt::Arrived);
}

void TutorialActionWaitForGuestComeToReceipt::OnExitAction() {
    TutorialWaitAction::OnExitAction();
    if (desk) desk->On_GuestReachReceiptTable.Remove(this, &TutorialActionWaitForGuestComeToReceipt::Arrived);
}

}  // namespace velmora
