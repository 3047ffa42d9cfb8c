/*
 * Shows a stock as a row of product objects, the first `_currentSlot` of them active. The machine
 * raises the count through `SpawnItem`, the supervisor lowers it through `UsedItem`, and both
 * redraw.
 */
#include "level/stations/ItemContainer.h"

#include "data/hotel/ItemData.h"
#include "engine/assets/ContentNode.h"
#include "level/staff/Supervisor.h"
#include "level/staff/TickLocation.h"
#include "level/stations/Upgradeable.h"

namespace velmora {

void ItemContainer::OnCreate() {
    // Kept because `UpdatePositionMaxSlot` moves the products; a shelf for three or more goes back
    // to these places.
    for (const Ref<Upgradeable>& item : items) scenePositions.push_back(item->Object().LocalPosition());
}

void ItemContainer::Initialized() {
    ItemStorage::Initialized();
    // Without a machine, the capacity and the places stay as the scene set them.
    if (machineId != 0) {
        _maxSlot = TierOf(machineId).slot;
        UpdatePositionMaxSlot();
    }
    UpdateUi();
}

void ItemContainer::UpdatePositionMaxSlot() {
    std::vector<Vec2> places = scenePositions;
    if (_maxSlot == 1) places = {positionOneItem};
    if (_maxSlot == 2) places = positionTwoItem;
    // The shorter list sets the limit, so products without a listed place stay where they are.
    for (size_t i = 0; i < std::min(places.size(), items.size()); ++i) items[i]->Object().SetLocalPosition(places[i]);
}

void ItemContainer::InitTickLocation() {
    Coordinate::InitTickLocation();
    tick->Initialized(StaffType::Supervisor);
}

void ItemContainer::OnTouch() {
    Supervisor::Instance()->TouchCoordinate(this);
}

void ItemContainer::SupervisorMoveComplete() {
    Supervisor& supervisor = *Supervisor::Instance();
    if (IsEmpty()) return supervisor.FailAction(ActionType::OnCoolDown);
    // Counted first, since his next tap may be this shelf again.
    if (supervisor.CanAddToTray(itemId)) UsedItem();
    // With no room on the tray the count above is untouched, and this call deals with the failure.
    supervisor.TakeOrFail(itemId);
}

void ItemContainer::Reset() {
    Coordinate::Reset();
    _currentSlot = 0;
    UpdateUi();
}

void ItemContainer::SpawnItem() {
    // Never goes past the capacity: 2 products plus an increment of 2 on a shelf for 3 gives 3.
    _currentSlot = std::min(_maxSlot, _currentSlot + increment);
    UpdateUi();
}

void ItemContainer::UpdateUi() {
    for (int i = 0; i < std::ssize(items); ++i) items[i]->Object().SetActive(i < _currentSlot);
}

Upgradeable* ItemContainer::GetFirstItemInList() const {
    return items.empty() ? nullptr : items.front().Get();
}

void ItemContainer::Check(const ContentNode& at) const {
    // With 0 the shelf would never fill, and the loop in `AutoMachine::SetFullSlot` would not end.
    if (increment < 1) at.Fail("a shelf's increment must be at least 1");
}

}  // namespace velmora
