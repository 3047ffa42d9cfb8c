/*
 * Runs a reception desk, where the front guest asks for a room or checks out. GuestStartOrder
 * starts the timed order, and ReceptionistMoveComplete answers it: a check-out is served at once,
 * while a check-in highlights the free rooms and holds the guest in guestSelected until
 * OnRoomTouch hands over the key. The desks share one list and one flag through AppState, and
 * turning the highlights off also drops the selection.
 */
#include "level/spots/CheckInLocation.h"

#include "data/GameDataManager.h"
#include "level/GamePlayController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/map/MapController.h"
#include "level/spots/Room.h"
#include "level/staff/Receptionist.h"

namespace velmora {
namespace {

/// What the desks share.
struct Reception {
    std::vector<Ref<CheckInLocation>> listAllCheckInLocation;
    bool isBeRecepChoosing = false;
};

OrderType TypeOfOrder(const Guest& guest) {
    return GameDataManager::Instance()->GetOrderType(guest.GetCurrentOrder());
}

}  // namespace

bool& CheckInLocation::IsBeRecepChoosing() {
    return AppState<Reception>().isBeRecepChoosing;
}

void CheckInLocation::Initialized() {
    OrderLocation::Initialized();
    guestSelected = nullptr;
    IsBeRecepChoosing() = false;

    auto& desks = AppState<Reception>().listAllCheckInLocation;
    // Dropping this desk before adding it keeps it listed once however often it is initialized,
    // and entries that have become null go too.
    std::erase_if(desks, [this](const CheckInLocation* desk) { return !desk || desk == this; });
    desks.emplace_back(this);

    const UpgradeData& tier = TierOf(id);
    _waitTime = tier.baseWaitTime;
    _bonusTime = tier.bonusWaitTime;
}

int CheckInLocation::GetGuestIndex(const Guest& guest) const {
    return IndexIn(_guestStayInTable, guest);
}

void CheckInLocation::OnGuestMoveComplete(Guest& guest) {
    ServerMultiGuestOrderLocation::OnGuestMoveComplete(guest);
    On_GuestReachReceiptTable.Raise();
}

void CheckInLocation::GuestStartOrder(Guest& guest) {
    // A guest who has already checked in is here to check out; the others ask for their room, and
    // the factory is told which.
    int order = kCheckOutOrder;
    if (!guest.IsBeenCheckIn()) {
        order = guest.GetRoomOrder();
        GuestFactory& guests = *GamePlayController::Instance()->guestFactory;
        guests.NoteRoomAskedFor(order);
        guests.OnGuestReachReceiption();
    }
    // A pooled guest may still carry the subscription of an earlier stay.
    guest.onEndOrder.Remove(this, &CheckInLocation::OnGuestEndOrder);
    // Subscribed before StartOrder, so that the end of this order cannot be missed.
    guest.onEndOrder.Add(this, &CheckInLocation::OnGuestEndOrder);
    guest.CalulateAtCheckin();
    guest.StartOrder(_waitTime, staffType, GetGuestTimerType(guest), order, _bonusTime);
}

void CheckInLocation::SetNextGuestTimer() {
    if (Guest* front = GetTableGuestFirstAvailableToOrder()) front->SetTimerTypeFull();
}

void CheckInLocation::OnGuestEndOrder(Guest& guest) {
    guest.onEndOrder.Remove(this, &CheckInLocation::OnGuestEndOrder);
    if (guestSelected == &guest) DisableHightLightRoom();
}

void CheckInLocation::OnGuestLeave(Guest& guest) {
    if (guestSelected == &guest) DisableHightLightRoom();
    ServerMultiGuestOrderLocation::OnGuestLeave(guest);
}

void CheckInLocation::ReceptionistMoveComplete() {
    IsBeRecepChoosing() = false;
    Receptionist& receptionist = *Receptionist::Instance();
    Guest* front = GetTableGuestFirstAvailableToOrder();
    // A front guest whose order is not running is not served, and an earlier selection is dropped.
    if (!front || !front->IsOrder()) {
        guestSelected = nullptr;
    } else if (TypeOfOrder(*front) == OrderType::CheckOut) {
        ServeGuest(*front);
        receptionist.SetAnimCheckOut();
    } else if (TypeOfOrder(*front) == OrderType::CheckIn) {
        OfferRooms(*front);
    }
    // Reached from each branch, even when no room was free, so the receptionist is told of the end
    // in every case.
    receptionist.ActionInLocationComplete();
}

void CheckInLocation::OfferRooms(Guest& guest) {
    const std::vector<Room*> free = MapController::Instance()->GetEmptyRoom();
    // The guest is not removed from the desk here; only the selection is dropped.
    if (free.empty()) {
        Receptionist::Instance()->FailAction(ActionType::NoRoom);
        guestSelected = nullptr;
        return;
    }
    Receptionist::Instance()->SetAnimCheckIn();
    for (Room* room : free) room->Highlight(true);
    guestSelected = &guest;
}

void CheckInLocation::OnRoomTouch(Room& room) {
    On_GuestReachChoseRoom.Raise();
    // The event above goes out for each touch, but a key only to a selected guest who is checking
    // in.
    if (!guestSelected || TypeOfOrder(*guestSelected) != OrderType::CheckIn) return;

    // Held here because guestSelected is cleared before the guest is used for the last time.
    Guest& guest = *guestSelected;
    RemoveGuest(guest);
    // Comes after RemoveGuest, so that the front guest it finds is the next in line.
    SetNextGuestTimer();
    guestSelected = nullptr;
    guest.ReceiveKey(room.GetNodeId(), room.id);
    room.SetGuestMoveToThisRoom();
    room.ExpectGuest(guest);
    DisableHightLightRoom();
}

void CheckInLocation::ServeGuest(Guest& guest) {
    // Has to come before RemoveGuest, after which the lookup could find the next guest and charge
    // that one.
    if (Guest* front = GetTableGuestFirstAvailableToOrder()) front->Pay();
    guestSelected = nullptr;
    RemoveGuest(guest);
    SetNextGuestTimer();
}

void CheckInLocation::OnStaffLeave() {
    // Goes through all the desks, since the selection may be held at another than this one.
    for (CheckInLocation* desk : AppState<Reception>().listAllCheckInLocation) {
        if (desk) desk->DisableHightLightRoom();
    }
}

void CheckInLocation::DisableHightLightRoom() {
    for (Room* room : MapController::Instance()->GetEmptyRoom()) room->Highlight(false);
    guestSelected = nullptr;
}

bool CheckInLocation::IsHaveGuestChoosingRoom() const {
    return guestSelected != nullptr;
}

std::vector<int> CheckInLocation::GetAllOrderAtRecept() const {
    std::vector<int> orders;
    for (const Guest* guest : _guestStayInTable) {
        if (guest) orders.push_back(guest->GetCurrentOrder());
    }
    return orders;
}

int CheckInLocation::GetRoomIdOfServeringGuest() const {
    const Guest* front = GetTableGuestFirstAvailableToOrder();
    // Without a selection or a front guest there is no room to name; otherwise the first product
    // listed for the front guest's order is given.
    if (!guestSelected || !front) return kNoRoom;
    const auto& rooms = GameDataManager::Instance()->GetListProductWithOrderId(front->GetCurrentOrder());
    return rooms.empty() ? kNoRoom : rooms.front();
}

}  // namespace velmora
