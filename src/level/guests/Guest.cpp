/*
 * Readies a pooled guest for a new stay and breaks a stay off when it has to. `Initialized` wipes
 * the last stay and hooks up the two order bubbles; `UpdateBrain` must then supply the graph
 * before `StartAction` can enter its first state. `Withdraw` ends whatever is under way, and
 * `SendAway` builds on it to walk the guest elsewhere.
 */
#include "level/guests/Guest.h"

#include "engine/render/Mask.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/brain/AIBrain.h"
#include "level/guests/GuestFactory.h"
#include "level/guests/GuestTimer.h"
#include "level/spots/BaseRoom.h"
#include "level/spots/ServerMultiGuestOrderLocation.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {

void Guest::Initialized(const SpawnTimeLine& spawnTimeLine, Asset<Rig> dataAsset) {
    Character::Initialized();
    // Stopped before the fields are reset, or a routine of the last stay could go on working on
    // the new one.
    StopRoutines();
    _timeLine = spawnTimeLine;
    indexDifficultGuest = spawnTimeLine.difficulty;

    look = std::move(dataAsset);
    animationController->Initialized(look);
    SetStateAniamtionPause(false);
    SetFillSpine(0);
    SetOrder(-1);
    currentMoveStringAnim.clear();
    Carry(*sprOnHeader, {});
    Carry(*sprItemTray, {});
    roomMask->mask = nullptr;
    DropHappyIcon();

    const Ref<GuestFactory> factory = GuestFactory::Instance();
    PrepareBubble(orderReception, *factory->guestTimerReceptionist);
    PrepareBubble(orderSupervisor, *factory->guestTimerSupervisor);
    // Whoever listened during the last stay must not hear of this one.
    onEndOrder.Clear();

    targetNodeId = defaultRoomId = kNone;
    defaulTimeInRoom = -1;
    currentOrderLocation = nullptr;
    _currentRoom = nullptr;
    _roomIdCheckIn = 0;
    _orderIndex = 0;
    _isHappy = needToWaitInRow = true;
    _isAngry = _happyCheckout = IsReadyForOrder = false;
    isMovingToRoot = isAtSpot = isShouldUpdatePositionAtQueue = false;
}

// A bubble is spawned once and kept for later stays, so its sad and angry listeners are added only
// then; adding them at each stay would pile them up. The two callbacks below are handed over anew
// each time.
void Guest::PrepareBubble(Ref<GuestTimer>& bubble, MiniPool& pool) {
    if (!bubble) {
        bubble = pool.Spawn().Get<GuestTimer>();
        bubble->onSad.Add(this, [this] {
            SetFaceNormal(false);
            Restart(kBody, "order_yellow", true);
        });
        bubble->onAngry.Add(this, [this] { SetFaceAngry(false); });
    }
    bubble->Initialized(
        *orderTransform, [this] { EndOrder(); }, [this](bool isLike) { OnSuspend(isLike); });
}

void Guest::UpdateBrain(Asset<BrainStateData> stateData) {
    aiBrain->Init(this, std::move(stateData));
}

// `ResetBrain` enters the first state and runs its entry actions even while the brain is switched
// off; `ActiveBrain` then lets the ticks begin.
void Guest::StartAction() {
    aiBrain->ResetBrain();
    aiBrain->ActiveBrain();
}

void Guest::StopAction() {
    aiBrain->DeActiveBrain();
    DropHappyIcon();
}

void Guest::Withdraw() {
    StopAction();
    StopRoutines();
    IsReadyForOrder = false;
    isMovingToRoot = false;
    for (GuestTimer* bubble : Bubbles()) bubble->Stop({}, true);
    // Only if the room still counts this guest as its own, so that the sleep of another guest is
    // left alone.
    if (isAtSpot && _currentRoom && _currentRoom->GetCurrentGuest() == this) SetRoomSleep(false);
    LeaveOrderLocation();
    OnGuestChangeTarget();
    targetNodeId = kNone;
    // The walk has been given up, so what was to follow the arrival is dropped with it.
    onMoveCompleteCallback = nullptr;
}

// `Withdraw` drops the target and the arrival callback, so it has to come before `MoveToNode` gets
// the new ones.
void Guest::SendAway(int nodeId, Action onArrival) {
    SetStateAniamtionPause(false);
    Withdraw();
    ClearAnim();
    MoveToNode(nodeId, std::move(onArrival));
}

void Guest::CheckIfLastGuestOut() {
    GuestFactory::Instance()->CountOut(*this);
}

RoutineHandle Guest::Schedule(Task task, std::string tag) {
    return Routines::Run(std::move(task), {.owner = this, .boundTo = &Object(), .tag = std::move(tag)});
}

// Routines run through `Schedule` are found by their owner; those started on the object need the
// second call.
void Guest::StopRoutines() {
    Routines::KillOwnedBy(this, RoutineKind::Scheduled);
    StopObjectRoutines();
}

void Guest::DropHappyIcon() {
    if (happyObject) happyObject->Destroy();
}

}  // namespace velmora
