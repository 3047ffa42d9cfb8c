/*
 * Runs the level's order phases. `PhaseLoop` looks about once a second whether a phase may begin
 * and starts `PhaseOrderCalculator` on the list that `GetListOrder` builds from the shuffled
 * rooms. That routine lets the guests order at their release times and ends when the summed time
 * is used up or `HasPhaseWorkLeft` finds nothing more to do. The two routines share
 * `isPhaseLiving`, which keeps phases from overlapping, while `OrderAtRoomDone` shortens
 * `listRoomInProcess` from outside and can so end a phase early.
 */
#include "level/GamePlayController.h"

#include "data/GameDataManager.h"
#include "engine/async/Routines.h"
#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/map/MapController.h"
#include "level/spots/BaseRoom.h"
#include "level/spots/CheckInLocation.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "shell/utilities/Utils.h"

namespace velmora {
namespace {

constexpr float kCheckEvery = 1;
/// The wait before a phase that follows an idle spell.
constexpr float kShortestDelay = 1, kLongestDelay = 3;
constexpr int kMostDirtyRooms = 2;
/// The share of an order's walking time that each further product adds.
constexpr float kWalkPerProduct = 0.5f;

/// The seconds that making `order` adds to a phase. A drink takes none while the machine holds one, which
/// `drinksTaken` counts, and is made alongside what the manual machine makes for the room before.
float ProductionTime(int order, const BaseRoom* previous, int& drinksTaken) {
    const auto data = GameDataManager::Instance();
    const auto map = MapController::Instance();
    const float time = data->GetProductTime(order);
    const AutoMachine* drinks = map->GetAutoMachine();
    if (!drinks || data->GetIdMainMachineOfOrder(order) != drinks->machineId) return time;

    // `drinksTaken` runs through the whole list, so with two drinks in the machine the first two
    // drink orders cost 0 and the third is timed below.
    if (data->GetSlotDrinkMachineExpected(drinks->machineId) > 1 && drinksTaken < drinks->GetAmountDrink()) {
        ++drinksTaken;
        return 0;
    }
    const ManualMachineForSupervisor* manual = map->GetManualMachine(0);
    if (!manual || !previous || previous->state != RoomState::Full) return time;
    const int before = previous->GetCurrentGuest()->GetOrderToShow();
    // Only the part that outlasts the previous room's product counts: a drink of 5 s after a
    // manual product of 3 s adds 2 s, and after one of 6 s it adds 0.
    return data->GetIdMachine(before) == manual->machineId ? std::max(time - data->GetProductTime(before), 0.0f) : time;
}

bool IsReadyToOrder(const BaseRoom* room) {
    return room && room->state == RoomState::Full && room->IsCurrentGuestReadyForOrderInRoom();
}

}  // namespace

void GamePlayController::StartPhases() {
    // Ends an earlier loop first, or a second call would leave two loops starting phases side by
    // side.
    phaseLoop.Kill();
    phaseLoop = Routines::Run(PhaseLoop(), {.owner = this, .boundTo = &Object(), .tag = kOrderTag});
}

Task GamePlayController::PhaseLoop() {
    // The state must already be `Play` when the loop first runs, or it ends at once. After leaving
    // `Play` it takes another `StartPhases` to go on.
    while (gameState == GameState::Play) {
        co_await Seconds(kCheckEvery);
        if (isPhaseLiving) continue;
        if (!IsAvailableToOrder()) {
            isShouldHaveDelayTime = true;
            continue;
        }
        // Reads and clears the flag in one step, so an idle spell of whatever length costs a
        // single random delay.
        if (std::exchange(isShouldHaveDelayTime, false)) {
            co_await Seconds(Random::Shared().Range(kShortestDelay, kLongestDelay));
        }
        // The phase is not awaited. The loop goes on ticking and is held back by `isPhaseLiving`
        // alone.
        Routines::Run(PhaseOrderCalculator(GetListOrder()), {.owner = this, .boundTo = &Object(), .tag = kOrderTag});
    }
}

bool GamePlayController::IsAvailableToOrder() const {
    // False also when there are no rooms at all, which counts as an idle spell like a set of
    // purely dirty rooms.
    return std::ranges::any_of(MapController::Instance()->GetRoomForCalculatePhase(),
                               [](const BaseRoom* room) { return room->state != RoomState::Dirty; });
}

std::vector<DataCalculateOrderInRoom> GamePlayController::GetListOrder() const {
    std::vector<BaseRoom*> candidates = MapController::Instance()->GetRoomForCalculatePhase();
    // The order matters beyond fairness: both the drinks counted so far and the room before change
    // what a room's order costs.
    Utils::Shuffle(candidates);

    std::vector<DataCalculateOrderInRoom> list;
    int drinksTaken = 0, dirty = 0;
    const BaseRoom* previous = nullptr;
    for (BaseRoom* room : candidates) {
        if (room->state == RoomState::Full) {
            Guest& guest = *room->GetCurrentGuest();
            const int order = guest.GetOrderToShow();
            const auto products =
                static_cast<float>(GameDataManager::Instance()->GetListProductWithOrderId(order).size());
            // With a `moveTime` of 2, one product takes 2 s of walking and three take 2 * (2 * 0.5
            // + 1) = 4 s.
            const float walking = _levelData.moveTime * ((products - 1) * kWalkPerProduct + 1);
            list.push_back({room, ProductionTime(order, previous, drinksTaken) + walking + guest._timeLine.hardOrder,
                            guest.GetWaitTimeOrderInRoomGreen()});
        } else if (dirty++ < kMostDirtyRooms) {
            // Further rooms of this kind get no entry, but still become `previous` for the next
            // one.
            list.push_back({room, GetExpectedCleanTime(), GetCleanTime(-1)});
        }
        if (std::ssize(list) == _levelData.phaseLimit) break;
        previous = room;
    }
    return list;
}

// The list is taken by value because the coroutine reads it across its waits, long after the
// caller's temporary is gone.
Task GamePlayController::PhaseOrderCalculator(std::vector<DataCalculateOrderInRoom> listPhase) {
    isPhaseLiving = true;
    listRoomInProcess.clear();
    counterDirtyRoomInPhase = 0;
    float lifeSpan = 0;
    for (const DataCalculateOrderInRoom& entry : listPhase) {
        lifeSpan += entry.minTimePretendComplete;
        if (entry.room->state == RoomState::Full) listRoomInProcess.push_back(entry.room);
        if (entry.room->state == RoomState::Dirty) ++counterDirtyRoomInPhase;
    }
    const std::vector<float> releaseTimes = GetListPhaseOrderTimeLine(listPhase);

    // Moves only forward, so `releaseTimes` has to be ascending and hold a value for each entry.
    // With times 2 and 5, the second entry is first looked at once 5 s have passed.
    size_t next = 0;
    for (float elapsed = 0; elapsed <= std::max(lifeSpan, 0.0f) && HasPhaseWorkLeft();) {
        elapsed += Time::Delta();
        co_await NextFrame();
        for (; next < listPhase.size() && releaseTimes[next] <= elapsed; ++next) {
            // An entry is used up when its time comes: a room that is not ready then is not asked
            // again in this phase.
            if (const BaseRoom* room = listPhase[next].room; IsReadyToOrder(room)) {
                room->GetCurrentGuest()->AllowOrderInRoom();
            }
        }
    }
    // The rest still belongs to the phase. The flag falls after it, so that `PhaseLoop` cannot
    // start the next one sooner.
    co_await Seconds(Random::Shared().Range(_levelData.phaseRestMin, _levelData.phaseRestMax));
    isPhaseLiving = false;
}

bool GamePlayController::HasPhaseWorkLeft() const {
    if (!listRoomInProcess.empty()) return true;
    // Dirty rooms keep a phase going only while someone stands at the check-in desk or is still to
    // be spawned.
    if (counterDirtyRoomInPhase <= 0) return false;
    const CheckInLocation* desk = MapController::Instance()->GetCheckLocation(MapController::CheckingLocation::CheckIn);
    return desk->IsHaveGuestHere() || !guestFactory->IsOutOfGuestSpawn();
}

void GamePlayController::OrderAtRoomDone(const BaseRoom* room) {
    std::erase_if(listRoomInProcess, [room](const Ref<BaseRoom>& each) { return each.Get() == room; });
}

}  // namespace velmora
