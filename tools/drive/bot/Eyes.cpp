/*
 * Turns the live state of the level's spots into a `Noticed` snapshot for the code that picks
 * taps. Each look walks the map's coordinates, hands rooms, desks and fires to their own method,
 * and counts stock on shelves. Whatever shows passes through `Notices`, which holds it back until
 * its reaction time is over. That memory lives in `before` and `present`, so looks must come in
 * order of time on the same object.
 */
#include "drive/bot/Eyes.h"

#include "level/guests/Guest.h"
#include "level/guests/GuestTimer.h"
#include "level/map/MapController.h"
#include "level/spots/ReceptServerMultiGuestOrderLocation.h"
#include "level/spots/Room.h"
#include "level/stations/FireplaceMachine.h"
#include "level/stations/ItemStorage.h"
#include "level/stations/WarmingRoomStation.h"

namespace velmora {
namespace {

/// A fire with less than this left is lit again before its guests are left in the cold.
constexpr float kBurningLow = 3;
/// Wood is stacked at leisure, and in a hurry once the pile is bare while guests wait by the fire.
constexpr float kUrgencyOfWood = 0.4f, kUrgencyOfNeededWood = 1.8f, kUrgencyOfFire = 2;

const GuestTimer* ReadableBubble(const Guest* guest) {
    const GuestTimer* bubble = guest ? guest->ShownBubble() : nullptr;
    return bubble && !bubble->IsBroken() && bubble->Type() == GuestTimerType::Full ? bubble : nullptr;
}

Want WantOf(Coordinate& spot, const GuestTimer& bubble) {
    // Each phase adds a whole point and the spent part of the current one the rest: phase 2 with
    // 0.25 remaining gives 2.75.
    return {&spot, bubble.OrderId(), static_cast<float>(bubble.Phase()) + 1 - bubble.Remaining()};
}

}  // namespace

Noticed Eyes::Look(double now) {
    time = now;
    // Only things noted again during this look are carried over; one that is missing for a single
    // look is forgotten and draws a new delay when it returns.
    before = std::exchange(present, {});

    Noticed noticed;
    for (Coordinate* spot : MapController::Instance()->coordinates) {
        if (!spot->IsLive()) continue;
        if (auto* room = dynamic_cast<BaseRoom*>(spot)) {
            LookAtRoom(*room, noticed);
        } else if (auto* desk = dynamic_cast<ReceptServerMultiGuestOrderLocation*>(spot)) {
            LookAtDesk(*desk, noticed);
        } else if (auto* fire = dynamic_cast<FireplaceMachine*>(spot)) {
            LookAtFire(*fire, noticed);
        }
        if (const auto* shelf = dynamic_cast<ItemStorage*>(spot)) {
            // Each unit has its own delay, keyed by its index, so a shelf of three may count as
            // two for a moment.
            for (int i = 0; i < shelf->GetQuantity(); ++i) noticed.stock[shelf] += Notices(shelf, Kind::Product, i);
        }
    }
    std::ranges::stable_sort(noticed.orders, std::greater(), &Want::urgency);
    return noticed;
}

bool Eyes::Notices(const void* where, Kind kind, int which) {
    const Thing thing{where, kind, which};
    const auto known = before.find(thing);
    const double due =
        known != before.end() ? known->second : time + reaction.quickest + random.Range(0.0f, reaction.hesitation);
    present[thing] = due;
    return time >= due;
}

void Eyes::LookAtRoom(BaseRoom& room, Noticed& noticed) {
    const GuestTimer* bubble = ReadableBubble(room.GetCurrentGuest());
    // `Notices` comes last so that the delay starts only when the bubble can be acted on; the
    // order id in the key makes a new order a new thing.
    if (bubble && room.HasOrderingGuest() && Notices(bubble, Kind::Bubble, bubble->OrderId())) {
        noticed.orders.push_back(WantOf(room, *bubble));
    }
    const auto* bedroom = dynamic_cast<Room*>(&room);
    if (!bedroom) return;
    if (room.state == RoomState::Dirty && !bedroom->IsBeingCleaned() && Notices(&room, Kind::Dirt)) {
        noticed.dirty.push_back(&room);
    }
    if (room.state == RoomState::CleanAndEmpty && Notices(&room, Kind::Free)) noticed.free.push_back(&room);
    if (bedroom->IsGlowing() && Notices(&room, Kind::Glow)) noticed.glowing.push_back(&room);
}

void Eyes::LookAtFire(FireplaceMachine& fire, Noticed& noticed) {
    const WarmingRoomStation& row = *fire._warmingRoomStation;
    const bool awaited = !row.Row().empty();
    if (awaited && fire.BurnLeft() < kBurningLow && Notices(&fire, Kind::Cold)) {
        noticed.fires.push_back({&fire, FireplaceMachine::kWoodOrder, kUrgencyOfFire});
    }
    ItemStorage& pile = *fire.woodStore;
    if (!pile.IsFull() && Notices(&pile, Kind::Wood)) {
        // At 1.8 needed wood exceeds `kPressing` in the room service, so a ready load is delivered
        // at once.
        const float urgency = pile.IsEmpty() && awaited ? kUrgencyOfNeededWood : kUrgencyOfWood;
        noticed.orders.push_back({&pile, FireplaceMachine::kWoodOrder, urgency});
    }
}

void Eyes::LookAtDesk(ServerMultiGuestOrderLocation& desk, Noticed& noticed) {
    const GuestTimer* bubble = ReadableBubble(desk.GetTableGuestFirstAvailableToOrder());
    if (!bubble || !Notices(bubble, Kind::Bubble, bubble->OrderId())) return;
    noticed.desks.push_back(WantOf(desk, *bubble));
    noticed.desks.back().queueing = static_cast<int>(desk.Row().size()) - 1;
}

}  // namespace velmora
