/*
 * Lets the receptionist serve the front guest after a stretch of work. ReceptionistMoveComplete
 * picks the guest and starts the work, and FinishServing completes the order and calls OnServed.
 * Derived desks call SetUpDesk first, since it loads the times that both they and this class use.
 */
#include "level/stations/TimedServiceDesk.h"

#include "data/hotel/ItemData.h"
#include "level/guests/Guest.h"
#include "level/staff/Receptionist.h"
#include "level/stations/GuestStay.h"

namespace velmora {

void TimedServiceDesk::SetUpDesk(int patienceItemId, int places, float spacing) {
    OrderLocation::Initialized();
    guestSelected = nullptr;
    maxGuestInRow = places;
    BaseOffsetEachGuest = spacing;
    _waitTime = TierOf(patienceItemId).baseWaitTime;
    _bonusTime = TierOf(patienceItemId).bonusWaitTime;
    _workTime = TierOf(id).completeTime;
}

void TimedServiceDesk::ReceptionistMoveComplete() {
    Receptionist& receptionist = *Receptionist::Instance();
    Guest* front = GetTableGuestFirstAvailableToOrder();
    // A front guest who has not ordered yet counts as nobody to serve.
    guestSelected = front && front->IsOrder() ? front : nullptr;
    if (!guestSelected) return receptionist.FailAction(ActionType::Wrong);
    receptionist.Working(_workTime, WhileAlive(this, [this, stay = GuestStay(*front)] { FinishServing(stay.Get()); }));
}

void TimedServiceDesk::FinishServing(Guest* guest) {
    guestSelected = nullptr;
    // The guest may have left or lost the front place during the work; then nobody is served.
    if (!guest || guest != GetTableGuestFirstAvailableToOrder() || !guest->IsOrder()) return;
    ServeGuest(*guest);
    guest->ReceiveOrder();
    OnServed(*guest);
}

}  // namespace velmora
