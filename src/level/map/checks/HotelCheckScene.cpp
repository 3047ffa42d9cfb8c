/*
 * Checks that the scene fits the data: the map's lists name the spots that stand in the scene,
 * rooms match the check-in orders, stations have the items and partners they need, and ordered
 * products have a source that opens in time. CheckLists has to run first, as the other checks walk
 * its lists without testing for null. CheckItemsOf is called for each coordinate and tells kinds
 * apart by cast; its branches do not exclude each other, so one spot may have to meet several
 * rules. CheckTierLooks searches the scene itself instead of a list.
 */
#include "data/FindBy.h"
#include "data/hotel/HotelInfo.h"
#include "level/animation/Pool.h"
#include "level/map/MapController.h"
#include "level/map/checks/HotelCheck.h"
#include "level/spots/CheckInLocation.h"
#include "level/spots/Room.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/CleaningSupplies.h"
#include "level/stations/FireplaceMachine.h"
#include "level/stations/FlowerRingOrder.h"
#include "level/stations/ItemSupplies.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "level/stations/TaxiOrderLocation.h"
#include "level/stations/TaxiStopStation.h"
#include "level/stations/Upgradeable.h"
#include "level/stations/WarmingRoomStation.h"
#include "level/stations/WoodStorage.h"

namespace velmora {
namespace {

template <class T>
const T* As(const Coordinate& spot) {
    return dynamic_cast<const T*>(&spot);
}

// The climb to the topmost parent makes the search cover the whole scene, not just what lies below
// the given component.
template <class T>
std::vector<T*> AllInSceneOf(const Component& member) {
    SceneObject* top = &member.Object();
    while (top->Parent()) top = top->Parent();
    return top->GetAllBelow<T>(Search::All);
}

}  // namespace

void HotelCheck::CheckLists() const {
    // The checks below follow these pointers, and Data() reads through hotelInfo. The empty place
    // puts the error on the description itself.
    Require(map.hotelInfo && map.hotelDataCamera && map.graph, "", "expected a hotelInfo, hotelDataCamera and graph");
    Require(!map.rooms.empty(), "rooms", "a hotel needs a room");
    // GetAutoMachine takes the first entry of this list and would give null without one.
    Require(!map.autoMachines.empty(), "autoMachines", "a hotel needs an automatic machine");
    // GetCheckLocation picks a desk by its position, so both must be listed.
    Require(map.checkInOutLocations.size() == 2, "checkInOutLocations", "expected the check-in and check-out desks");
    Require(!map.spawnNodeIds.empty(), "spawnNodeIds", "a hotel needs a spawn node");
    Require(map._cleaningSupplies && map._cleaningSupplies->id == kCleaningItem, "_cleaningSupplies",
            "expected a cart that gives the cleaning item, product 1");

    // Each list names every spot of its kind, once.
    const auto requireAll = [&]<class T>(const std::vector<Ref<T>>& list, const std::string& field) {
        // The lookups in MapController dereference each entry they pass, so one null would break
        // searches for other spots too.
        Require(std::ranges::none_of(list, [](const T* spot) { return !spot; }), field, "expected no null");
        for (T* spot : AllInSceneOf<T>(map)) {
            // A room is also an order location and turns up in that search, but it has its own
            // list. The exception applies to orderLocations alone; rooms must still be in
            // coordinates and rooms.
            if (std::is_same_v<T, OrderLocation> && As<BaseRoom>(*spot)) continue;
            // A count of exactly one refuses both a forgotten spot and one listed twice.
            Require(std::ranges::count(list, spot, &Ref<T>::Get) == 1, field, "expected \"{}\" to be listed once",
                    spot->Object().name);
        }
    };
    requireAll(map.coordinates, "coordinates");
    requireAll(map.rooms, "rooms");
    requireAll(map.orderLocations, "orderLocations");
    requireAll(map.checkInOutLocations, "checkInOutLocations");
    requireAll(map.autoMachines, "autoMachines");
    requireAll(map.manualMachines, "manualMachines");
    requireAll(map.itemSupplieses, "itemSupplieses");
}

void HotelCheck::CheckRooms() const {
    std::vector<int> roomIds;
    bool isAnyOpen = false;
    for (int index = 0; const BaseRoom* room : map.rooms) {
        const std::string place = fmt::format("rooms/{}", index++);
        const std::string& name = room->Object().name;
        // Its guest would pay for any other order, and then wait for ever.
        for (const OrderData* order : InRoomOrders()) {
            Require(room->HaveThisOrder(order->id), place, "the orderList of \"{}\" lacks order {}", name, order->id);
        }
        // Other kinds of BaseRoom only have to accept the in-room orders; the rules on ids, tiers
        // and room types are for Room.
        if (!As<Room>(*room)) continue;

        // Check-in orders name rooms by id, so two rooms with the same id could not be told apart.
        Require(room->id != 0 && std::ranges::count(roomIds, room->id) == 0, place, "\"{}\" needs an id of its own",
                name);
        roomIds.push_back(room->id);
        // `|=` runs RequireTiers for every room, where `||` would stop testing once an open room
        // is found. Level 0 means open from the first level.
        isAnyOpen |= RequireTiers(room->id, place).levelUnlock == 0;
        // Only the first product of a check-in order counts here. For a type with rooms [4, 5],
        // room 4 leads; room 5 needs another type that starts with 5.
        const bool leadsAType = std::ranges::any_of(Data().orders, [&](const OrderData& order) {
            return order.type == OrderType::CheckIn && order.productId.front() == room->id;
        });
        Require(leadsAType, place, "\"{}\" is the first room of no room type, so it would never earn the tip", name);
    }
    Require(isAnyOpen, "rooms", "no room is unlocked in the first level");

    for (int index = 0; const OrderData& order : Data().orders) {
        const std::string place = fmt::format("hotelInfo/data/orders/{}", index++);
        if (order.type != OrderType::CheckIn) continue;
        for (const int id : order.productId) {
            // This is the other direction: a check-in order may name only ids collected from the
            // rooms above, so this loop has to come after that one.
            Require(std::ranges::count(roomIds, id) > 0, place, "the scene has no room {}", id);
        }
    }
}

void HotelCheck::CheckItemsOf(const Coordinate& spot, const std::string& place) const {
    const auto requireOrder = [&](int id) {
        Require(FindById(Data().orders, id), place, "\"{}\" needs order {}", spot.Object().name, id);
    };
    if (const auto* location = As<OrderLocation>(spot)) RequireItem(location->id, place);
    // This desk needs tiers that can be looked up, while for an ordinary order location a known
    // item is enough.
    if (const auto* desk = As<ReceptServerMultiGuestOrderLocation>(spot)) RequireTiers(desk->id, place);
    if (const auto* desk = As<CheckInLocation>(spot)) {
        Require(RequireItem(desk->id, place).levelUnlock == 0, place, "a reception desk must be there from the start");
    }
    if (const auto* desk = As<FlowerRingOrder>(spot)) {
        requireOrder(FlowerRingOrder::kRingOrder);
        RequireTiers(desk->checkinId, place);
    }
    if (As<TaxiOrderLocation>(spot)) {
        requireOrder(TaxiOrderLocation::kTaxiOrder);
        // CallTaxiForGuest returns without doing anything when there is no stop, so a guest sent
        // for a taxi would never be queued.
        Require(map.taxiPos != nullptr, "taxiPos", "a hotel with a taxi desk needs a taxi stop");
    }

    if (const auto* pile = As<WoodStorage>(spot)) {
        // The search takes the product list as a whole, so an order that has the wood among other
        // products does not count.
        const OrderData* order = FindBy(Data().orders, &OrderData::productId, std::vector{pile->itemId});
        Require(order && order->id == FireplaceMachine::kWoodOrder, place,
                "\"{}\" needs order {} to be its wood, product {}, alone", spot.Object().name,
                FireplaceMachine::kWoodOrder, pile->itemId);
        // Wood may come from a shelf or a manual machine. Automatic machines do not count here,
        // although CheckSources accepts them for in-room orders.
        Require(map.GetItemSupplyHasItemId(pile->itemId) || map.GetManualMachineHasItemId(pile->itemId), place,
                "nothing in the scene gives the wood of \"{}\", product {}", spot.Object().name, pile->itemId);
    }
    if (const auto* fire = As<FireplaceMachine>(spot)) {
        RequireTiers(fire->machineId, place);
        // Entries are compared by address, and null is never listed.
        const auto isListed = [](const auto& list, const auto* spot) {
            return spot && std::ranges::count(list, spot, [](const auto& each) { return each.Get(); }) > 0;
        };
        // A store of another kind becomes null in the cast, so it fails in the same way as a pile
        // that is not in coordinates.
        Require(isListed(map.coordinates, dynamic_cast<const WoodStorage*>(fire->woodStore.Get())), place,
                "\"{}\" needs a wood pile of the scene", spot.Object().name);
        Require(isListed(map.orderLocations, fire->_warmingRoomStation.Get()), place,
                "\"{}\" needs a warming row of the scene", spot.Object().name);
    }
    if (const auto* row = As<WarmingRoomStation>(spot)) {
        // With four seats the row may send one to four guests. Zero is refused, as the row would
        // then never send anyone.
        Require(row->maxGuestInRow > 0 && row->maxGuestInRow <= std::ssize(row->Seats()), place,
                "\"{}\" may send no more guests than it has seats", spot.Object().name);
    }
    if (const auto* machine = As<MachineUpgradeState>(spot)) RequireItem(machine->machineId, place);
    if (const auto* storage = As<ItemStorage>(spot)) RequireItem(storage->itemId, place);
    // A shelf with machineId 0 is held to no tiers; for any other, every tier must offer at least
    // one slot.
    if (const auto* shelf = As<ItemContainer>(spot); shelf && shelf->machineId != 0) {
        for (const UpgradeData& tier : RequireTiers(shelf->machineId, place).upgradeInfo) {
            Require(tier.slot > 0, place, "tier {} of item {} has no slot", tier.tier, shelf->machineId);
        }
    }
    // An automatic machine needs tiers of its own, while a manual one may be a sub-item and use
    // those of its main item.
    if (const auto* machine = As<AutoMachine>(spot)) RequireTiers(machine->machineId, place);
    if (const auto* machine = As<ManualMachineForSupervisor>(spot)) {
        RequireTiers(TierItemOf(machine->machineId, place), place);
        for (const int product : machine->allItemCanProduce) {
            // Each product the machine can make needs its own pool, not just the machine as a
            // whole.
            Require(map.orderComponentPools && map.orderComponentPools->Has(product), "orderComponentPools",
                    "there is no pool for product {} of \"{}\"", product, spot.Object().name);
        }
    }
}

void HotelCheck::CheckSources() const {
    for (const OrderData* order : InRoomOrders()) {
        // The pointers lead into the full order list, so the subtraction gives the position there
        // and not among the in-room orders. An in-room order at index 4 is reported as orders/4
        // even if it is the first of its type.
        const std::string place = fmt::format("hotelInfo/data/orders/{}", order - Data().orders.data());
        int unlocked = 0;
        for (const int product : order->productId)
            unlocked = std::max(unlocked, RequireItem(product, place).levelUnlock);

        for (const int product : order->productId) {
            const MachineUpgradeState* source = map.GetAutoMachineHasItemId(product);
            // The sources are tried in a fixed order, and only the first one found is judged, even
            // if another gives the same product.
            if (!source) source = map.GetManualMachineHasItemId(product);
            if (!source) source = map.GetItemSupplyHasItemId(product);
            Require(source, place, "nothing in the scene gives product {}", product);
            // A source may open earlier than the order or together with it. For an order that
            // opens at 3, a machine at 2 or 3 passes and one at 4 fails.
            Require(RequireItem(source->machineId, place).levelUnlock <= unlocked, place,
                    "order {} is unlocked before \"{}\", which gives product {}", order->id, source->Object().name,
                    product);
        }
    }
    for (int index = 0; const auto& row : map.hotelInfo->listIdItemMappingToTheirMachines) {
        RequireTiers(row.idMachine, fmt::format("hotelInfo/listIdItemMappingToTheirMachines/{}", index++));
    }
}

void HotelCheck::CheckTierLooks() const {
    for (const Upgradeable* part : AllInSceneOf<Upgradeable>(map)) {
        // Decorations are not tied to an item, so there are no tiers to compare them with.
        if (part->id == Upgradeable::kDecoration) continue;
        const std::string path = part->Object().Path();
        const ItemData* item = FindById(Data().items, part->id);
        Require(item, "", "\"{}\" shows the unknown item {}", path, part->id);
        // Tiers count from 0, so an item with three tiers needs looks for 0, 1 and 2. A hidden
        // item needs only the look for tier 0.
        for (size_t tier = 0; tier < TierCountOf(*item); ++tier) {
            Require(part->CanShowTier(tier), "", "\"{}\" has no look for tier {} of item {}", path, tier, part->id);
        }
    }
}

}  // namespace velmora
