/*
 * Sends taps on the desk to the receptionist, and on a location reset also empties the row of
 * arrived guests.
 */
#include "level/spots/ReceptServerMultiGuestOrderLocation.h"

#include "level/staff/Receptionist.h"

namespace velmora {

void ReceptServerMultiGuestOrderLocation::OnTouch() {
    Receptionist::Instance()->TouchCoordinate(this);
}

void ReceptServerMultiGuestOrderLocation::ResetLocation() {
    ServerMultiGuestOrderLocation::ResetLocation();
    _guestStayInTable.clear();
}

}  // namespace velmora
