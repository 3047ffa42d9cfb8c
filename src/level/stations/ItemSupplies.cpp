/*
 * Lets `type` choose both the look of the tick and who receives the tap, so the same spot serves
 * either member of staff. No count is kept, so arriving here never finds the shelf empty.
 */
#include "level/stations/ItemSupplies.h"

#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/staff/TickLocation.h"

namespace velmora {

void ItemSupplies::InitTickLocation() {
    Coordinate::InitTickLocation();
    tick->Initialized(type);
}

void ItemSupplies::OnTouch() {
    if (type == StaffType::Supervisor) {
        Supervisor::Instance()->TouchCoordinate(this);
    } else {
        Receptionist::Instance()->TouchCoordinate(this);
    }
}

void ItemSupplies::SupervisorMoveComplete() {
    Supervisor::Instance()->TakeOrFail(itemId);
}

void ItemSupplies::ReceptionistMoveComplete() {
    Receptionist::Instance()->ActionInLocationComplete();
}

}  // namespace velmora
