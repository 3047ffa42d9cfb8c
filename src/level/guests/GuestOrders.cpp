/*
 * Runs a guest's orders: picks what to ask for, opens the bubble at the desk or in the room, and
 * deals with likes, lost patience and cancelled orders. StartOrder is the common way in, and
 * staffType decides which of the two bubbles counts. Results reach the brain through flags such as
 * isOrderCanceled, while the level controller is told directly. _orderIndex moves on when a room
 * order is given up or skipped, and _isHappy records whether a happy checkout is still possible.
 */
#include "data/GameDataManager.h"
#include "level/GamePlayController.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/brain/AIBrain.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestDifficult.h"
#include "level/guests/GuestTimer.h"
#include "level/map/MapController.h"
#include "level/spots/BaseRoom.h"
#include "level/spots/ServerMultiGuestOrderLocation.h"
#include "shell/audio/AudioAssistant.h"

namespace velmora {
namespace {

/// More than a phase lasts, so that each cut ends one.
constexpr float kAngerCut = 20;

}  // namespace

// Asks whether a clock runs, whereas ShownBubble asks what is visible. Bubbles that are not set
// are passed over.
bool Guest::IsOrder() const {
    return std::ranges::any_of(Bubbles(), [](const GuestTimer* bubble) { return bubble && bubble->IsRunning(); });
}

const GuestTimer* Guest::ShownBubble() const {
    for (const GuestTimer* bubble : Bubbles()) {
        if (bubble && bubble->IsShown()) return bubble;
    }
    return nullptr;
}

// A fixed room wins over everything, then a lone check-in type, which leaves nothing to choose.
// Otherwise the difficulty decides, and any value other than NORMAL and HARD is treated as easy.
int Guest::GetRoomOrder() const {
    if (defaultRoomId != kNone) return defaultRoomId;
    const std::vector<const OrderData*> types = GameDataManager::Instance()->GetAllCheckInOrder();
    if (types.size() == 1) return types.front()->id;
    const Ref<MapController> map = MapController::Instance();
    if (indexDifficultGuest == GuestDifficult::NORMAL) return map->GetRoomNormal();
    return map->GetRoomEasyOrHard(indexDifficultGuest != GuestDifficult::HARD);
}

// Any staff other than the supervisor uses the reception bubble. currentOrder is kept because
// payment and giving up both look it up later.
void Guest::StartOrder(float timeBase, StaffType staffType, GuestTimerType timerType, int idOrder, float timeBonus) {
    AudioAssistant::Shot(NameSound::ORDER_START);
    IsReadyForOrder = false;
    currentOrder = idOrder;
    const bool bySupervisor = staffType == StaffType::Supervisor;
    if (bySupervisor && _currentRoom) _currentRoom->OnGuestStartOrder();
    PlayThenIdle("start_order");
    (bySupervisor ? orderSupervisor : orderReception)->Run(timeBase, idOrder, timerType, timeBonus);
}

// The room's extra time goes in as the bonus, which lengthens only the green phase.
void Guest::StartOrderAtRoom() {
    if (!_currentRoom || GetRemainOrderInRoom() == 0) return;
    const int order = GetOrderToShow();
    StartOrder(GamePlayController::Instance()->GetOrderBaseWaitTime(order), StaffType::Supervisor, GuestTimerType::Full,
               order, _currentRoom->orderTimeExtra);
}

void Guest::GuestStartOrderAtLocation() {
    if (currentOrderLocation) currentOrderLocation->GuestStartOrder(*this);
}

// Awards the happy checkout once at most while happyObject is set, and only to a guest who has
// checked in and lost no like. Pay reads _happyCheckout later.
void Guest::CalulateAtCheckin() {
    if (!IsBeenCheckIn() || !_isHappy || happyObject) return;
    _happyCheckout = true;
    GamePlayController::Instance()->OnOrderHappy(*this);
}

void Guest::SetTimerTypeFull() {
    for (GuestTimer* bubble : Bubbles()) {
        if (bubble->IsShown()) bubble->SetToFull();
    }
}

// Told by a bubble when its count is stopped. One lost like clears _isHappy, which rules out the
// happy checkout in CalulateAtCheckin even if later orders go well.
void Guest::OnSuspend(bool isLike) {
    if (!isLike) {
        _isHappy = false;
        return;
    }
    GamePlayController::Instance()->OnLikeCallback(*this);
    isShouldUpdatePositionAtQueue = false;
}

// A missed order has two outcomes. A guest not yet checked in, or a level that allows no missed
// order, shows its anger before the cancel. Otherwise the guest stays, _orderIndex passes to the
// next room order and the cancel is immediate.
void Guest::EndOrder() {
    const Ref<GamePlayController> level = GamePlayController::Instance();
    Log::Debug("{} gives up order {}", Object().name, currentOrder);
    level->OnMissingOrder();
    onEndOrder.Raise(*this);
    if (GameDataManager::Instance()->GetOrderType(currentOrder) == OrderType::CheckIn) level->OnMissingKey();
    isShouldUpdatePositionAtQueue = false;
    // Whichever way it goes on: a guest who missed an order never checks out happy, also after a second chance.
    _isHappy = false;
    DropHappyIcon();
    DoneWaiting();

    if (!IsBeenCheckIn() || level->Level().noMissOrder) {
        StartOnObject(CancelAfterAnger());
    } else {
        ++_orderIndex;
        SetOrderCanceled();
    }
}

// The flag is set only after the animation's full length, since the brain may move the guest on
// once it sees it.
Task Guest::CancelAfterAnger() {
    SetFaceAngry(true);
    Restart(kBody, "angry", false);
    co_await Seconds(animationController->GetDurationAnimation("angry"));
    // Its anger may have stopped the level, which must not end behind the notice.
    co_await Until([] { return !IsLevelPaused(); });
    SetOrderCanceled();
}

void Guest::SetOrderCanceled() {
    aiBrain->isOrderCanceled = true;
}

// No receiver is given for the coins, so nothing is charged. The like is withdrawn, which reaches
// OnSuspend and costs the happy checkout.
void Guest::SkipCurrentOrderSupervisor() {
    orderSupervisor->Stop({}, true);
    ++_orderIndex;
    SetOrderCanceled();
}

// Rerun starts from green with the base time but without the room's bonus, and the coins lost so
// far are forgotten. Idle bubbles must be left out, or they would open with an old order.
void Guest::ResetTimeOrder() {
    for (GuestTimer* bubble : Bubbles()) {
        if (bubble->IsRunning()) bubble->Rerun();
    }
    SetFaceHappy(false);
}

void Guest::PauseOrder(bool isPause) {
    for (GuestTimer* bubble : Bubbles()) bubble->Pause(isPause);
}

void Guest::StartOrderAngerInRoom() {
    Schedule(LosePatience(), GamePlayController::kOrderTag);
}

// Two cuts bring a fresh bubble from green to red. The frame between them lets the counter finish
// green and start yellow, so that the second cut falls on the new phase.
Task Guest::LosePatience() {
    orderSupervisor->AddTimeCounter(-kAngerCut);
    co_await NextFrame();
    orderSupervisor->AddTimeCounter(-kAngerCut);
}

}  // namespace velmora
