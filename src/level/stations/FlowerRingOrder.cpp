/*
 * Gives the shared timed desk its particulars: three places in the row, the item whose tier
 * applies, and the order number, which a guest asks for and, once served, wears on the head.
 */
#include "level/stations/FlowerRingOrder.h"

#include "level/guests/Guest.h"

namespace velmora {
namespace {

constexpr int kPlaces = 3;

}  // namespace

void FlowerRingOrder::Initialized() {
    SetUpDesk(checkinId, kPlaces, rowSpacing);
}

void FlowerRingOrder::GuestStartOrder(Guest& guest) {
    guest.StartOrder(_waitTime, staffType, GetGuestTimerType(guest), kRingOrder, _bonusTime);
}

void FlowerRingOrder::SetNextGuestTimer() {
    if (Guest* front = GetTableGuestFirstAvailableToOrder()) front->SetTimerTypeFull();
}

void FlowerRingOrder::OnServed(Guest& guest) {
    guest.SetHeaderItem(kRingOrder);
}

}  // namespace velmora
