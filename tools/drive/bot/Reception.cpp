#include "drive/bot/Reception.h"

#include "data/GameDataManager.h"
#include "level/GamePlayController.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"
#include "level/spots/Room.h"
#include "level/staff/Receptionist.h"
#include "level/stations/FireplaceMachine.h"
#include "level/stations/ItemStorage.h"

namespace velmora {
namespace {

/// For the right key, a guest is kept waiting until the bubble is well into red.
constexpr float kGivingIn = 2.2f;
constexpr float kUrgencyOfEachBehind = 0.3f;

CheckInLocation& CheckInDesk() {
    return *MapController::Instance()->GetCheckLocation(MapController::CheckingLocation::CheckIn);
}

const Want* Arrival(const Noticed& noticed) {
    const auto found = std::ranges::find(noticed.desks, &CheckInDesk(), &Want::spot);
    return found == noticed.desks.end() ? nullptr : &*found;
}

/// The one of `rooms` to give the first guest, or null to keep the guest waiting.
BaseRoom* Choose(const Noticed& noticed, const std::vector<BaseRoom*>& rooms) {
    const Want* arrival = Arrival(noticed);
    if (!arrival || rooms.empty()) return nullptr;
    BaseRoom* asked = RoomAskedFor(noticed);
    if (std::ranges::count(rooms, asked)) return asked;
    const bool wantsRightKey = GamePlayController::Instance()->Level().missionType == MissionType::CheckInRightKey;
    const bool soonFree = asked && asked->state != RoomState::Full;
    return wantsRightKey && soonFree && arrival->urgency < kGivingIn ? nullptr : rooms.front();
}

}  // namespace

bool IsGuestWaitingForRoom(const Noticed& noticed) {
    return Arrival(noticed) != nullptr;
}

BaseRoom* RoomAskedFor(const Noticed& noticed) {
    const Want* arrival = Arrival(noticed);
    if (!arrival) return nullptr;
    const int id = GameDataManager::Instance()->GetListProductWithOrderId(arrival->order).front();
    for (BaseRoom* room : MapController::Instance()->GetAllRoom()) {
        if (room->id == id && room->IsLive()) return room;
    }
    return nullptr;
}

SceneObject* NextReceptionTap(const Noticed& noticed) {
    if (BaseRoom* room = Choose(noticed, noticed.glowing)) return &room->Object();

    // One errand at a time, and none that would walk her away from a choice about to be made.
    const Receptionist& receptionist = *Receptionist::Instance();
    const bool canCheckIn = Choose(noticed, noticed.free) != nullptr;
    if (!receptionist.QueuedSpots().empty() || (canCheckIn && CheckInDesk().IsHaveGuestChoosingRoom())) return nullptr;

    // Guests by a cold fire wait without patience, but every second there is lost: it is lit before the desks.
    for (const Want& fire : noticed.fires) {
        const ItemStorage* pile = static_cast<FireplaceMachine*>(fire.spot)->woodStore.Get();
        const auto wood = noticed.stock.find(pile);
        if (wood != noticed.stock.end() && wood->second > 0) return &fire.spot->Object();
    }

    const Want* first = nullptr;
    const auto weight = [](const Want& want) { return want.urgency + kUrgencyOfEachBehind * want.queueing; };
    for (const Want& want : noticed.desks) {
        const bool beingServed =
            receptionist.IsWorking() && static_cast<ServerMultiGuestOrderLocation*>(want.spot)->guestSelected;
        if (beingServed || (want.spot == &CheckInDesk() && !canCheckIn)) continue;
        if (!first || weight(want) > weight(*first)) first = &want;
    }
    return first ? &first->spot->Object() : nullptr;
}

}  // namespace velmora
