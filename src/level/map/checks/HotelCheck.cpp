/*
 * Runs the checks of a hotel in a fixed order and turns the first broken rule into an error at the
 * closest spot in the content files. Later checks follow pointers and ids that earlier ones have
 * proved, so the order of the calls matters. The item lookups are shared by the checks; those that
 * can fail take the place of the asker, so an unknown id is blamed on whatever uses it.
 */
#include "level/map/checks/HotelCheck.h"

#include <sstream>

#include "data/FindBy.h"
#include "data/hotel/HotelInfo.h"
#include "level/map/MapController.h"
#include "platform/ParseNumber.h"

namespace velmora {
namespace {

std::optional<ContentNode> StepInto(ContentNode node, const std::string& step) {
    // A string that names a content file is swapped for that file's content before the step is
    // taken. This is how a path such as hotelInfo/data/orders/3 crosses from one file into the
    // next.
    if (node.IsString() && Content::Exists(node.String())) node = Content::Cached(node.String());
    if (node.IsObject()) return node.Find(step);
    const std::optional<size_t> index = ParseNumber<size_t>(step);
    if (node.IsArray() && index && *index < node.Items().size()) return node.Items()[*index];
    return std::nullopt;
}

}  // namespace

void HotelCheck::Run(const MapController& map, const ContentNode& at) {
    const HotelCheck check(map, at);
    // This has to come first: it proves that hotelInfo, the graph, the rooms and the desks are
    // there, and the other checks use them untested.
    check.CheckLists();
    // CheckRooms reads the first product of check-in orders, which relies on this call having
    // refused orders without products.
    check.CheckOrders();
    check.CheckPictures();
    for (int index = 0; const LevelData& level : check.Data().levels) {
        check.CheckPlan(level, fmt::format("hotelInfo/data/levels/{}", index++));
    }
    check.CheckRooms();
    check.CheckEntrances();
    for (int index = 0; const Coordinate* spot : map.coordinates) {
        const std::string place = fmt::format("coordinates/{}", index++);
        check.CheckItemsOf(*spot, place);
        check.CheckNodesOf(*spot, place);
    }
    check.CheckSources();
    check.CheckTierLooks();
    check.CheckBrain();
}

void HotelCheck::Fail(const std::string& place, std::string_view problem) const {
    // What is missing is blamed on the nearest thing that is there.
    ContentNode node = at;
    std::istringstream steps(place);
    for (std::string step; std::getline(steps, step, '/');) {
        const std::optional<ContentNode> next = StepInto(node, step);
        // For "rooms/7" with only three rooms the walk stops at "rooms", and the error is put
        // there. An empty place blames the description itself.
        if (!next) break;
        node = *next;
    }
    node.Fail(problem);
}

const HotelData& HotelCheck::Data() const {
    return map.hotelInfo->data;
}

const ItemData& HotelCheck::RequireItem(int id, const std::string& place) const {
    const ItemData* item = FindById(Data().items, id);
    Require(item, place, "the hotel has no item {}", id);
    // Require throws on null, so the reference is valid whenever this line is reached.
    return *item;
}

const ItemData& HotelCheck::RequireTiers(int id, const std::string& place) const {
    const ItemData& item = RequireItem(id, place);
    Require(!item.isHideAtShop, place, "the tiers of item {} are needed, but it is hidden from the shop", id);
    Require(!item.upgradeInfo.empty(), place, "item {} has no tiers", id);
    return item;
}

int HotelCheck::TierItemOf(int id, const std::string& place) const {
    const ItemData& item = RequireItem(id, place);
    return item.IsSubItem() ? item.mainItemId : id;
}

size_t HotelCheck::TierCountOf(const ItemData& item) const {
    // A hidden item counts as one tier whatever its list holds, and so does an item without tiers,
    // so tier 0 is there for callers to check.
    return item.isHideAtShop ? 1 : std::max<size_t>(item.upgradeInfo.size(), 1);
}

std::vector<const OrderData*> HotelCheck::InRoomOrders() const {
    std::vector<const OrderData*> orders;
    for (const OrderData& order : Data().orders) {
        if (order.type == OrderType::InRoom) orders.push_back(&order);
    }
    return orders;
}

}  // namespace velmora
