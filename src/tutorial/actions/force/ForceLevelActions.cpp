/*
 * Steps into a running level for the tutorial: brings guests in, places one in a room, starts its
 * anger over an order or taps the cleaning cart. A Do() runs once, in its action's first frame,
 * and looks up what it needs at that moment. RoomAt and Guests stop the tutorial themselves before
 * they return null, so their callers simply leave.
 */
#include "tutorial/actions/force/ForceLevelActions.h"

#include <fmt/format.h>

#include "data/GameDataManager.h"
#include "engine/scene/Scenes.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/guests/SpecialGuestManager.h"
#include "level/map/MapController.h"
#include "level/spots/Room.h"
#include "level/stations/CleaningSupplies.h"

namespace velmora {
namespace {

/// When it joins the timeline, so that it counts as having come at once.
constexpr float kGuestInRoomSpawnTime = 0.5f;

/// Null, and the tutorial stopped, when the loaded hotel has no room of that index.
BaseRoom* RoomAt(int index) {
    const auto map = MapController::Instance();
    // With four rooms the indices 0 to 3 pass, while -1 and 4 stop the tutorial.
    if (map && index >= 0 && index < std::ssize(map->GetAllRoom())) return map->GetAllRoom()[index];
    TutorialAction::Abort(fmt::format("the hotel has no room {}", index));
    return nullptr;
}

/// Null, and the tutorial stopped, when no level has been prepared.
GuestFactory* Guests() {
    const auto guests = GuestFactory::Instance();
    if (guests && !guests->TimeLines().empty()) return guests.Get();
    TutorialAction::Abort("no level with guests has been prepared");
    return nullptr;
}

}  // namespace

void TutorialActionForceSpawnGuest::Do() {
    GuestFactory* guests = Guests();
    if (!guests) return;
    if (guests->IsOutOfGuestSpawn()) return Abort("every guest of the level has come already");
    Guest& guest = guests->ForceSpawnGuest(defaultRoomId);
    // Set only when asked for, so that a mini order the level planned itself is not cleared.
    if (isWearFloral) guest._timeLine.isHaveMiniOrder = true;
}

void TutorialActionForceSpawnSpecialGuest::Do() {
    // A hotel without a special guest is no error here: nothing happens and the action is done.
    if (auto* manager = Scenes::FindFirst<SpecialGuestManager>()) manager->ForceSpawnGuest();
}

void TutorialActionEnableGuestInRoom::Do() {
    // The cast of a null pointer is null, so the one check below covers a missing room too.
    auto* room = dynamic_cast<Room*>(RoomAt(idRoom));
    if (!room) return;
    std::vector<int> orders;
    if (isOrderItem) {
        const OrderData* order = GameDataManager::Instance()->GetOrderHasProduct({idItem});
        if (!order) return Abort(fmt::format("the hotel has no order of product {} alone", idItem));
        orders.push_back(order->id);
    }
    // The room and the order are settled before any guest is spawned, so a failure up to here
    // leaves no stray guest behind.
    GuestFactory* guests = Guests();
    if (!guests) return;

    Guest& guest = guests->ForceSpawnCustomGuest(false, orders, kGuestInRoomSpawnTime);
    // A mini order comes before the room, and this guest starts in the room.
    guest._timeLine.isHaveMiniOrder = false;
    guest.SetFillSpine(0);
    room->SetGuestMoveToThisRoom();
    guest.StartCoroutineInRoom(*room);
    // Only x and y of the offset count; the conversion to Vec2 drops z.
    guest.SetArrivedAtPosition(room->GetNodeId(&guest), room->Object().WorldPosition() + Vec2(offset));
    guests->OnGuestReachReceiption();
}

void TutorialActionStartAngryOrder::Do() {
    BaseRoom* room = RoomAt(idRoom);
    if (!room) return;
    Guest* guest = room->GetCurrentGuest();
    if (!guest) return Abort(fmt::format("room {} has no guest", idRoom));
    guest->StartOrderAngerInRoom();
}

void TutorialActionSupPickCleanSup::Do() {
    const auto map = MapController::Instance();
    CleaningSupplies* supplies = map ? map->GetCleaningPosition() : nullptr;
    if (!supplies) return Abort("the hotel has no cleaning cart");
    supplies->OnTouch();
    supplies->OnTouch();
}

}  // namespace velmora
