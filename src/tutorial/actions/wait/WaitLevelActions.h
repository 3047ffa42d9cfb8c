#pragma once

#include "level/map/MapController.h"
#include "tutorial/actions/wait/TutorialWaitAction.h"

namespace velmora {

class AutoMachine;
class CheckInLocation;

/// Waits until the player has tapped a room for the guest at the check-in desk. Meanwhile taps go past the interface
/// to the hotel, and no guest's patience runs down.
class TutorialActionWaitForChoosedRoom : public TutorialWaitAction {
public:
    void OnEnterAction() override;
    void OnExitAction() override;

private:
    /// Taps on the interface come back at once; the guests' timers run again as the action is left.
    void Chosen();

    Ref<CheckInLocation> desk;
    bool holding = false;

    BOOST_DESCRIBE_CLASS(TutorialActionWaitForChoosedRoom, (TutorialWaitAction), (), (), ())
};

/// Waits until the coffee machine has made a cup; over at once when its shelf holds one already.
class TutorialActionWaitForCoffeeDone : public TutorialWaitAction {
public:
    void OnEnterAction() override;
    void OnExitAction() override;

private:
    void Made() { isDoneAction = true; }

    Ref<AutoMachine> machine;

    BOOST_DESCRIBE_CLASS(TutorialActionWaitForCoffeeDone, (TutorialWaitAction), (), (), ())
};

/// Waits until a guest arrives at one of the two reception desks.
class TutorialActionWaitForGuestComeToReceipt : public TutorialWaitAction {
public:
    void OnEnterAction() override;
    void OnExitAction() override;

    MapController::CheckingLocation CheckingLocationType = MapController::CheckingLocation::CheckIn;

private:
    void Arrived() { isDoneAction = true; }

    Ref<CheckInLocation> desk;

    BOOST_DESCRIBE_CLASS(TutorialActionWaitForGuestComeToReceipt, (TutorialWaitAction), (CheckingLocationType), (), ())
};

}  // namespace velmora
