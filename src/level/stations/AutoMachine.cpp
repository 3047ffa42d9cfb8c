/*
 * Runs a production loop: `AutoStart` starts the ring, the ring's end calls `Done`, and `Done`
 * puts a product on the shelf and calls `AutoStart` again, which declines once the shelf is full.
 * Taking a product wakes the loop through the storage's callback. `Initialized` has to come first,
 * since it makes the ring and sets `isInit`.
 */
#include "level/stations/AutoMachine.h"

#include "data/GameDataManager.h"
#include "level/GamePlayController.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/stations/Upgradeable.h"
#include "level/timers/TimeCircle.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {

void AutoMachine::Initialized() {
    MachineUpgradeState::Initialized();
    // A locked machine leaves here with `isInit` still false, so `AutoStart`, `Reset` and
    // `SetFullSlot` do nothing on it.
    if (!IsUnlocked()) return;
    if (Upgradeable* look = Object().Get<Upgradeable>()) look->Initialized();

    _completeTime = TierOf(machineId).completeTime;
    if (GameDataManager::Instance()->IsBoosterUsing(BoosterType::SuperStation)) _completeTime /= 2;
    // A ring from an earlier call is kept, so a second one is not taken from the pool.
    if (!timeCircle) timeCircle = GamePlayController::Instance()->timeCirclePool->Spawn().Get<TimeCircle>();
    timeCircle->Stop();
    timeCircle->Initialize(_completeTime, follow, WhileAlive(this, [this] { Done(); }), {},
                           TimeCircle::CountDirection::MinToMax);
    storage->SetCallbackItemUse(WhileAlive(this, [this] { OnItemBeUse(); }));
    isInit = true;
}

void AutoMachine::Reset() {
    Coordinate::Reset();
    if (!isInit) return;
    timeCircle->Stop();
    storage->Reset();
    ShowIdle();
}

void AutoMachine::AutoStart() {
    if (!isInit || storage->IsFull()) return;
    ShowWorking(workingAnimation, smokeAnimationToPlay, TierOf(machineId).completeTime);
    // Two counts on one ring would make products twice as fast.
    timeCircle->Stop();
    timeCircle->Run();
}

void AutoMachine::Done() {
    On_MachineDone.Raise();
    storage->SpawnItem();
    if (_animation) _animation->ClearTrack(0);
    ShowIdle();
    AutoStart();
}

void AutoMachine::OnItemBeUse() {
    // A running ring already has a product under way, and starting again would throw away its
    // progress.
    if (!timeCircle->IsRunning()) AutoStart();
}

void AutoMachine::SetFullSlot() {
    if (!isInit || !IsUnlocked()) return;
    timeCircle->Stop();
    if (storage->IsFull()) ShowIdle();
    while (!storage->IsFull()) Done();
}

void AutoMachine::PauseTimeCircle(bool pause) {
    if (timeCircle) timeCircle->Pause(pause);
}

}  // namespace velmora
