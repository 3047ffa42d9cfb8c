/*
 * Settles what a guest pays for a key, an order and the checkout. Each path stops the bubbles
 * first, takes the coins lost to waiting off the price and passes the rest to Charge. The brain
 * hears of it through isOrderAccepted, at once at a desk or after an animation where one has to be
 * seen. _roomIdCheckIn, set with the key, gives the price at checkout.
 */
#include "data/GameDataManager.h"
#include "level/GamePlayController.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/brain/AIBrain.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestTimer.h"
#include "level/spots/BaseRoom.h"
#include "level/spots/ServerMultiGuestOrderLocation.h"
#include "shell/audio/AudioAssistant.h"

namespace velmora {
namespace {

// Prices follow the room's present upgrade level, so an upgrade during a stay changes the
// checkout.
const UpgradeData& RoomTier(int roomId) {
    return GameDataManager::Instance()->GetUpgradeData(roomId, GamePlayController::Instance()->GetItemLevel(roomId));
}

}  // namespace

// A wrong key is accepted too, but earns no tip. With a cost of 20, a tip of 5 and 2 coins lost,
// the right key brings 23 and a wrong one 18. The target node is set before isOrderAccepted, so
// that the brain finds it when it goes on.
void Guest::ReceiveKey(int nodeId, int roomId) {
    const Ref<GameDataManager> data = GameDataManager::Instance();
    targetNodeId = roomNodeId = nodeId;

    const OrderData* asked = data->GetCheckInDataById(currentOrder);
    // The first product of a check-in order is the room asked for. An unknown order or one without
    // products never matches.
    const bool isRightKey = asked && !asked->productId.empty() && asked->productId.front() == roomId;
    int amount = RoomTier(roomId).checkInCost;
    if (isRightKey && data->IsFeatureUnlock(FeatureType::CHECKIN_RIGHTKEY)) amount += data->GetTipValue();
    amount -= StopBubbles();
    GamePlayController::Instance()->OnGuestReceiveKey(*this, isRightKey);
    Charge(amount);

    isShouldUpdatePositionAtQueue = false;
    _roomIdCheckIn = roomId;
    AudioAssistant::Shot(NameSound::ORDER_FINISH);
    aiBrain->isOrderAccepted = true;
}

// At an order location the brain may go on at once. In a room it waits for FinishReceiving, which
// is scheduled after StopRoutines so as not to be stopped with the old ones.
void Guest::ReceiveOrder(Action callback) {
    const int amount = GamePlayController::Instance()->GetOrderCost(currentOrder) - StopBubbles();
    StopRoutines();
    Charge(amount);
    AudioAssistant::Shot(NameSound::ORDER_FINISH);

    if (currentOrderLocation) {
        currentOrderLocation->OnGuestOrderComplete();
        aiBrain->isOrderAccepted = true;
    }
    if (IsBeenCheckIn() && _currentRoom && _currentRoom->HaveThisOrder(currentOrder)) {
        ++_orderIndex;
        Schedule(FinishReceiving(std::move(callback)));
    }
}

// Hands and body play together, but the wait follows the body's length. The room and the callback
// are served before the flag, while the guest is still sure to be there.
Task Guest::FinishReceiving(Action callback) {
    Play(kHands, "receiving_order_hand", false);
    Play(kBody, "receiving_order", false);
    co_await Seconds(animationController->GetDurationAnimation("receiving_order"));
    GamePlayController::Instance()->OrderAtRoomDone(_currentRoom);
    _currentRoom->OnGuestOrderComplete();
    if (callback) callback();
    aiBrain->isOrderAccepted = true;
}

void Guest::Pay() {
    // The price must be read before the room id is cleared, as the id is the key to it.
    const int price = RoomTier(_roomIdCheckIn).checkOutCost;
    _roomIdCheckIn = 0;
    Charge(price - StopBubbles());
    DoneWaiting();
    AudioAssistant::Shot(NameSound::ORDER_CHECKOUT);
    Schedule(FinishPaying());
    if (_happyCheckout) GamePlayController::Instance()->OnHappyCallback(*this);
}

// Waits as long as the cheer lasts, so that the guest does not walk off in the middle of it.
Task Guest::FinishPaying() {
    SetFaceHappy(false);
    PlayThenIdle("happy");
    co_await Seconds(animationController->GetDurationAnimation("happy"));
    isShouldUpdatePositionAtQueue = false;
    aiBrain->isOrderAccepted = true;
}

// Adds up what the running bubbles took off, and leaves each like as it stands. A bubble stopped
// in red has changed colour twice, so with coinMinus at 3 it yields 6. With none running the
// result is 0.
int Guest::StopBubbles() {
    int penalty = 0;
    for (GuestTimer* bubble : Bubbles()) {
        if (bubble->IsRunning()) bubble->Stop([&penalty](int coins) { penalty += coins; }, false);
    }
    return penalty;
}

void Guest::Charge(int amount) {
    // The third argument is the whole doubled sum and not the extra: 30 coins give 60 with the
    // booster and 0 without.
    const bool isDoubled = GameDataManager::Instance()->IsBoosterUsing(BoosterType::DoubleIncome);
    GamePlayController::Instance()->OnGuestPay(amount, *this, isDoubled ? 2 * amount : 0);
}

}  // namespace velmora
