/*
 * Sends a tap to the supervisor and, when he arrives, has him take the item `id`; no stock is
 * counted here.
 */
#include "level/stations/CleaningSupplies.h"

#include "level/staff/Supervisor.h"
#include "level/staff/TickLocation.h"

namespace velmora {

void CleaningSupplies::InitTickLocation() {
    Coordinate::InitTickLocation();
    tick->Initialized(StaffType::Supervisor);
}

void CleaningSupplies::OnTouch() {
    Supervisor::Instance()->TouchCoordinate(this);
}

void CleaningSupplies::SupervisorMoveComplete() {
    Supervisor::Instance()->TakeOrFail(id);
}

}  // namespace velmora
