/*
 * Covers a guest's time in a room: it either waits to order or sleeps and then leaves. StartInRoom
 * chooses between the two by the number of orders left. _currentRoom links the guest to the room's
 * sleep display and its extra waiting time, and the brain learns the outcome through its flags.
 */
#include <fmt/format.h>

#include "data/GameDataManager.h"
#include "engine/render/Mask.h"
#include "level/GamePlayController.h"
#include "level/brain/AIBrain.h"
#include "level/guests/Guest.h"
#include "level/spots/BaseRoom.h"
#include "shell/utilities/FunctionHelper.h"

namespace velmora {
namespace {

constexpr float kSleepWithoutOrders = 6;
constexpr float kSleepAfterOrders = 2;
/// The last part of the sleep, in which the room no longer shows it.
constexpr float kWakingTime = 1;

}  // namespace

// Only notes the room. Room orders and the sleep display do nothing until this is set.
void Guest::StartCoroutineInRoom(BaseRoom& room) {
    _currentRoom = &room;
    FunctionHelper::ShowDebug(fmt::format("current Room = {}", room.Object().name));
}

// Inside a room the guest is clipped by that room's mask. MoveToNode takes the mask off again.
void Guest::InsideLocation(int zIndex) {
    SetOrder(zIndex);
    if (const auto* room = dynamic_cast<BaseRoom*>(LocationAt(currentNodeId))) roomMask->mask = room->guestMask;
}

void Guest::StartInRoom() {
    if (GetRemainOrderInRoom() > 0) {
        IsReadyForOrder = true;
        return;
    }
    // A guest who never had orders sleeps 6 seconds, one who has finished them 2. A positive
    // default, as the tutorial sets, replaces both.
    const float seconds = _timeLine.ordersInRoom.empty() ? kSleepWithoutOrders : kSleepAfterOrders;
    Schedule(Sleep(defaulTimeInRoom > 0 ? defaulTimeInRoom : seconds), GamePlayController::kOrderTag);
}

// Of 6 seconds the room shows 5 as sleep and 1 as waking, so the length should not be below
// kWakingTime. The spot is given up before the flag is set, and a later MoveToNode does not report
// the leaving twice.
Task Guest::Sleep(float seconds) {
    SetRoomSleep(true);
    co_await Seconds(seconds - kWakingTime);
    SetRoomSleep(false);
    co_await Seconds(kWakingTime);
    LeaveOrderLocation();
    aiBrain->isEndStayInRoomTime = true;
}

void Guest::SetRoomSleep(bool enable) {
    if (_currentRoom) _currentRoom->SetRoomSleep(enable);
}

void Guest::AllowOrderInRoom() {
    aiBrain->isHaveOrderInRoom = true;
}

int Guest::GetRemainOrderInRoom() const {
    // Both sides are made signed before the subtraction, since an unsigned one would wrap to a
    // huge number once the index passes the size. Three orders with one done leave 2.
    return std::max(0, static_cast<int>(_timeLine.ordersInRoom.size()) - static_cast<int>(_orderIndex));
}

// Matches the green phase that Run works out for the same order. A patience of 20, a green share
// of 0.5 and 3 extra seconds give 13. Needs a current room.
float Guest::GetWaitTimeOrderInRoomGreen() const {
    const float patience = GamePlayController::Instance()->GetOrderBaseWaitTime(GetOrderToShow());
    return _currentRoom->orderTimeExtra + patience * GameDataManager::Instance()->GetGeneralData().percentGreen;
}

}  // namespace velmora
