/*
 * Gives the front guest a patience timer for a taxi order and hands each served guest over to the
 * taxi stop, which Initialized must have found first.
 */
#include "level/stations/TaxiOrderLocation.h"

#include "level/guests/Guest.h"
#include "level/map/MapController.h"
#include "level/stations/TaxiStopStation.h"

namespace velmora {
void TaxiOrderLocation::Initialized() {
    SetUpDesk(id, kPlaces, kSpacing);
    _taxiStopStation = MapController::Instance()->taxiPos.Get();
}

void TaxiOrderLocation::GuestStartOrder(Guest& guest) {
    // A guest further back, or one whose order already runs, gets no second timer.
    if (&guest != GetTableGuestFirstAvailableToOrder() || guest.IsOrder()) return;
    guest.StartOrder(_waitTime, staffType, GuestTimerType::Full, kTaxiOrder, _bonusTime);
}

void TaxiOrderLocation::SetNextGuestTimer() {
    if (Guest* front = GetTableGuestFirstAvailableToOrder()) GuestStartOrder(*front);
}

void TaxiOrderLocation::OnServed(Guest& guest) {
    _taxiStopStation->AddGuestToQueue(guest);
    guest.SetMovingToRoot(true);
}

}  // namespace velmora
