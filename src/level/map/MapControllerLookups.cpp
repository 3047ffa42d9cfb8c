/*
 * Answers what level code asks of the map: which spot, machine or shelf has a given node or
 * product, which desk is which, and which pictures belong to an order. The searches over spots and
 * machines go through two helpers that give null when nothing fits, so a caller has to expect
 * that. Order pictures come from a table that CacheImageItem fills; the sprite getters only read
 * it and rely on that call having come first.
 */
#include "data/GameDataManager.h"
#include "engine/core/Random.h"
#include "level/GamePlayController.h"
#include "level/animation/Pool.h"
#include "level/guests/Guest.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/ItemSupplies.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "level/stations/TaxiStopStation.h"
#include "level/stations/Upgradeable.h"

namespace velmora {
namespace {

// The scan runs in list order, so of several matches the first wins. Entries are dereferenced for
// the test, so the list must hold no null, which HotelCheck::CheckLists requires.
template <class T, class Test>
T* FirstThat(const std::vector<Ref<T>>& list, Test test) {
    for (T* each : list) {
        if (test(*each)) return each;
    }
    return nullptr;
}

template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    // The signed size lets a negative index be compared correctly; an empty list gives null for
    // any index.
    return index >= 0 && index < std::ssize(list) ? list[index].Get() : nullptr;
}

}  // namespace

Coordinate* MapController::GetCoordinateHaveId(int nodeId) const {
    return FirstThat(coordinates, [=](const Coordinate& spot) { return spot.GetNodeId() == nodeId; });
}

CheckInLocation* MapController::GetCheckLocation(CheckingLocation location) const {
    return At(checkInOutLocations, static_cast<int>(location));
}

MapController::CheckingLocation MapController::GetCheckingType(const CheckInLocation& location) const {
    using enum CheckingLocation;
    // Desks are told apart by address. Whatever is not the check-out desk counts as CheckIn, even
    // a desk outside the list.
    return &location == GetCheckLocation(CheckOut) ? CheckOut : CheckIn;
}

AutoMachine* MapController::GetAutoMachine() const {
    return At(autoMachines, 0);
}

ManualMachineForSupervisor* MapController::GetManualMachine(int index) const {
    return At(manualMachines, index);
}

AutoMachine* MapController::GetAutoMachineHasItemId(int id) const {
    return FirstThat(autoMachines, [=](const AutoMachine& machine) { return machine.storage->GetItemId() == id; });
}

ManualMachineForSupervisor* MapController::GetManualMachineHasItemId(int id) const {
    return FirstThat(manualMachines, [=](const auto& machine) { return machine.MachineHasThisItem(id); });
}

ItemSupplies* MapController::GetItemSupplyHasItemId(int id) const {
    return FirstThat(itemSupplieses, [=](const ItemSupplies& shelf) { return shelf.GetItemId() == id; });
}

int MapController::GetSpawnPosition() const {
    // An empty list makes `at` throw, so a map needs at least one spawn node.
    return spawnNodeIds.at(Random::Shared().Range(0, static_cast<int>(spawnNodeIds.size())));
}

void MapController::CallTaxiForGuest(Guest& guest) {
    // Without a taxi stop the guest is left as it was, neither queued nor marked as moving to the
    // root.
    if (!taxiPos) return;
    taxiPos->AddGuestToQueue(guest);
    guest.SetMovingToRoot(true);
}

void MapController::DeSpawnComponent(Upgradeable& upgradeable) {
    if (orderComponentPools) orderComponentPools->Despawn(upgradeable.Object());
}

void MapController::CacheImageItem() {
    const GameDataManager& data = *GameDataManager::Instance();
    // The table keeps the sprites of the tiers at the time of the call. A later change of tier
    // shows only after another call, which starts from an empty table.
    dicOnHandAndUIItem.clear();
    for (const MappingIdWithListSprite& entry : data.GetMappingResource().listResourceItemOnHandAndUI) {
        OrderSprites& cached = dicOnHandAndUIItem[entry.id];
        // An order without a carried picture has no tiers here: its first UI sprite is taken and
        // `onHand` keeps its default.
        if (entry.sprOnHand.empty()) {
            cached.ui = entry.sprUI.at(0);
            continue;
        }
        const int tier = GamePlayController::Instance()->GetOrderLevel(data.GetListProductWithOrderId(entry.id));
        // One tier indexes both lists, so tier 2 takes the third sprite of each, and `at` throws
        // if either list is shorter.
        cached = {entry.sprOnHand.at(tier), entry.sprUI.at(tier)};
    }
}

const OrderSprites* MapController::GetItemOrderImageByProduction(const std::vector<int>& production) const {
    const OrderData* order = GameDataManager::Instance()->GetOrderHasProduct(production);
    const auto found = order ? dicOnHandAndUIItem.find(order->id) : dicOnHandAndUIItem.end();
    // Null means either that no order has these products or that the order has no cached pictures.
    return found == dicOnHandAndUIItem.end() ? nullptr : &found->second;
}

Sprite MapController::GetSpriteOrderOnHand(int id) const {
    // Unlike the lookup by production, an id that is not cached throws here.
    return dicOnHandAndUIItem.at(id).onHand;
}

Sprite MapController::GetSpriteOrderUI(int id) const {
    return dicOnHandAndUIItem.at(id).ui;
}

}  // namespace velmora
