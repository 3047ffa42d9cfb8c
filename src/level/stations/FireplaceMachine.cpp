/*
 * Turns a piece of wood into a timed fire. When the receptionist arrives she spends the piece and
 * works for `workingTime`; then `EnableFireplace` heats the row and runs the ring, whose end calls
 * `DisableFireplace`. `Initialized` must run before that, since it finds the ring and reads both
 * times from the tier.
 */
#include "level/stations/FireplaceMachine.h"

#include "data/hotel/ItemData.h"

#include "level/animation/SkeletonAnimationController.h"
#include "level/staff/Receptionist.h"
#include "level/staff/TickLocation.h"
#include "level/stations/ItemStorage.h"
#include "level/stations/WarmingRoomStation.h"
#include "level/timers/TimeCircle.h"

namespace velmora {

void FireplaceMachine::Initialized() {
    MachineUpgradeState::Initialized();
    const UpgradeData& tier = TierOf(machineId);
    // The tier's wait time is how long the fire burns, and its complete time is how long the
    // receptionist takes to light it.
    fireplaceLivingTime = tier.baseWaitTime;
    workingTime = tier.completeTime;
    if (!timeCircle) timeCircle = Object().GetBelow<TimeCircle>(Search::All);
    timeCircle->Stop();
    timeCircle->Initialize(fireplaceLivingTime, follow ? follow.Get() : &Object(),
                           WhileAlive(this, [this] { DisableFireplace(); }), {}, TimeCircle::CountDirection::MaxToMin);
}

void FireplaceMachine::SetStateUnLock(bool isUnlocked) {
    MachineUpgradeState::SetStateUnLock(isUnlocked);
    if (isUnlocked) Play(animClose);
}

void FireplaceMachine::InitTickLocation() {
    Coordinate::InitTickLocation();
    tick->Initialized(StaffType::Receptionist);
}

void FireplaceMachine::OnTouch() {
    Receptionist::Instance()->TouchCoordinate(this);
}

void FireplaceMachine::ReceptionistMoveComplete() {
    Receptionist& receptionist = *Receptionist::Instance();
    if (woodStore->IsEmpty()) return receptionist.FailAction(ActionType::Wrong, kWoodOrder);
    // The piece is spent when the work begins, not when the fire lights, so the pile shows it gone
    // at once.
    woodStore->UsedItem();
    receptionist.Working(workingTime, WhileAlive(this, [this] { EnableFireplace(); }));
}

void FireplaceMachine::EnableFireplace() {
    _warmingRoomStation->SetEnableFire();
    // Relighting begins the count afresh: with a burning time of 20 seconds and 5 left, the fire
    // has 20 again.
    if (timeCircle->IsRunning()) timeCircle->Stop();
    timeCircle->Run();
    Play(animOpen);
}

void FireplaceMachine::DisableFireplace() {
    _warmingRoomStation->SetDisableFire();
    Play(animClose);
}

float FireplaceMachine::BurnLeft() const {
    // The ring counts from the maximum down, so its counter is already the time left.
    return timeCircle && timeCircle->IsRunning() ? timeCircle->timeCounter.counter : 0;
}

void FireplaceMachine::Reset() {
    MachineUpgradeState::Reset();
    if (timeCircle) timeCircle->Stop();
}

void FireplaceMachine::Play(const std::string& animation) {
    if (_controller) _controller->PlayAnimation(0, animation, true);
}

}  // namespace velmora
