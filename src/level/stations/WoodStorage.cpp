/*
 * Takes the wood order from the supervisor's tray, fills the pile and shows as many pieces as it
 * holds. Initialized looks up idOrder, which SupervisorMoveComplete then checks and serves.
 */
#include "level/stations/WoodStorage.h"

#include "data/GameDataManager.h"
#include "level/staff/Supervisor.h"
#include "level/staff/TickLocation.h"

namespace velmora {

void WoodStorage::Initialized() {
    ItemStorage::Initialized();
    idOrder = GameDataManager::Instance()->GetIdOrderHasProduct({itemId});
    UpdateUi();
}

void WoodStorage::InitTickLocation() {
    Coordinate::InitTickLocation();
    tick->Initialized(StaffType::Supervisor);
}

void WoodStorage::OnTouch() {
    Supervisor::Instance()->TouchCoordinate(this);
}

void WoodStorage::SupervisorMoveComplete() {
    Supervisor& supervisor = *Supervisor::Instance();
    // Without the wood the supervisor fails the action, and the pile stays as it is.
    if (!supervisor.CanServe(idOrder)) return supervisor.FailAction(ActionType::Wrong);
    supervisor.Serve(nullptr, idOrder);
    FullFill();
    UpdateUi();
}

void WoodStorage::UpdateUi() {
    ItemStorage::UpdateUi();
    // With five objects and three pieces held, objects 0 to 2 show and 3 and 4 are hidden.
    for (int i = 0; i < std::ssize(listObjects); ++i) listObjects[i]->SetActive(i < _currentSlot);
}

}  // namespace velmora
