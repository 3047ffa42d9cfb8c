/*
 * Checks the hotel's tables without looking at the scene: orders against items and each other,
 * pictures against orders, and each level's plan against what is unlocked by then. Every rule
 * throws when broken, so a test may rely on those above it. CheckOrders hands single orders to
 * CheckOrder, and CheckPlan ends by having CheckPlanPrice confirm that each order open to random
 * choice earns money.
 */
#include <fmt/ranges.h>

#include "data/FindBy.h"
#include "data/hotel/HotelInfo.h"
#include "level/map/MapController.h"
#include "level/map/checks/HotelCheck.h"

namespace velmora {
namespace {

constexpr int kCheckOutOrder = -1;
constexpr int kCleaningOrder = 0;
constexpr int kMostOrdersPerGuest = 4;

/// Ids that the stations use by number.
constexpr std::pair<int, std::string_view> kReservedOrders[] = {
    {kCleaningOrder, "cleaning"}, {6, "the flower ring"}, {10, "the taxi"}, {11, "wood"}};

}  // namespace

void HotelCheck::CheckOrders() const {
    const std::string place = "hotelInfo/data/orders";
    const OrderData* checkOut = FindById(Data().orders, kCheckOutOrder);
    Require(checkOut && checkOut->type == OrderType::CheckOut, place, "order -1 must be the check-out");
    const OrderData* cleaning = FindById(Data().orders, kCleaningOrder);
    // The product list must be exactly the cleaning item; a second product fails too.
    Require(cleaning && cleaning->productId == std::vector{kCleaningItem}, place,
            "order 0 must be the cleaning item, product 1");
    RequireTiers(kCleaningItem, "hotelInfo/data/items");

    for (int index = 0; const OrderData& order : Data().orders) CheckOrder(order, fmt::format("{}/{}", place, index++));
}

void HotelCheck::CheckOrder(const OrderData& order, const std::string& place) const {
    // CheckOrders has already tested this order, and the rules on products below do not apply to
    // it.
    if (order.id == kCheckOutOrder) return;
    Require(order.type != OrderType::CheckOut, place, "only order -1 is a check-out");
    for (const auto& [id, purpose] : kReservedOrders) {
        const bool isChosenByGuests = order.type == OrderType::InRoom || order.type == OrderType::CheckIn;
        // A reserved id may be used by an order, but not by one of the two types guests choose.
        // Order 10 as an in-room order fails; as another type it passes.
        Require(order.id != id || !isChosenByGuests, place, "order {} is kept for {}", id, purpose);
    }

    const std::vector<int>& products = order.productId;
    Require(!products.empty(), place, "order {} has no products", order.id);
    // The search gives the first order with these products, so a later twin finds the earlier one
    // instead of itself. MapController finds pictures by product list, where twins could not be
    // told apart.
    const OrderData* first = FindBy(Data().orders, &OrderData::productId, products);
    Require(first == &order, place, "orders {} and {} have the same products", first->id, order.id);
    for (const int product : products) {
        // A sub-item takes its tier from its main item, so it is the main item that must have
        // tiers.
        if (RequireItem(product, place).IsSubItem()) RequireTiers(TierItemOf(product, place), place);
    }
    // The products of a check-in order are rooms, which are not put together, and a single product
    // has no earlier stage.
    if (order.type == OrderType::CheckIn || products.size() == 1) return;

    // Products are added one at a time in list order, so an order for [3, 5, 8] needs another
    // order for exactly [3, 5].
    const std::vector<int> stage(products.begin(), products.end() - 1);
    Require(FindBy(Data().orders, &OrderData::productId, stage), place,
            "order {} cannot be put together: no order has the products [{}]", order.id, fmt::join(stage, ", "));
}

void HotelCheck::CheckPictures() const {
    const std::string list = "hotelInfo/resourceItemOnHandAndUi/listResourceItemOnHandAndUI";
    Require(static_cast<bool>(map.hotelInfo->resourceItemOnHandAndUi), list, "the orders have no pictures");
    const auto& entries = map.hotelInfo->resourceItemOnHandAndUi->listResourceItemOnHandAndUI;
    for (const OrderData& order : Data().orders) {
        Require(FindById(entries, order.id), list, "order {} has no pictures", order.id);
    }

    for (int index = 0; const MappingIdWithListSprite& entry : entries) {
        const std::string place = fmt::format("{}/{}", list, index++);
        const OrderData* order = FindById(Data().orders, entry.id);
        Require(order, place, "the hotel has no order {}", entry.id);
        // A second entry would overwrite the first in the table that CacheImageItem builds.
        Require(FindById(entries, entry.id) == &entry, place, "order {} is listed twice", entry.id);

        const auto requireTiers = [&](const std::vector<Sprite>& sprites, std::string_view field, size_t tiers) {
            // Only the pictures before the first empty sprite count. [A, empty, C] holds one, so
            // an order with two tiers fails and tier 1 is named as the gap.
            const auto pictures = static_cast<size_t>(std::ranges::find(sprites, Sprite()) - sprites.begin());
            Require(pictures >= tiers, place, "order {} has no {} for tier {}", entry.id, field, pictures);
        };
        const bool isCarried = order->type == OrderType::InRoom || order->id == kCleaningOrder;
        // CacheImageItem reads a single UI picture for an order without a carried one. In-room and
        // cleaning orders do not get this exception, so an empty sprOnHand fails for them further
        // down.
        if (entry.sprOnHand.empty() && !isCarried) {
            requireTiers(entry.sprUI, "sprUI", 1);
            continue;
        }
        Require(!order->productId.empty(), place, "order {} has no product to carry", entry.id);
        // The first product with a tier of its own decides, or else the very first.
        const auto decider = std::ranges::find_if(order->productId, [&](int product) {
            const ItemData& item = RequireItem(product, place);
            return !item.IsSubItem() && !item.isHideAtShop;
        });
        const int product = decider == order->productId.end() ? order->productId.front() : *decider;
        // CacheImageItem uses one tier for both lists, so both must reach this count. If a
        // sub-item comes first and a visible main item with three tiers second, the main item
        // decides and each list needs three pictures.
        const size_t tiers = TierCountOf(RequireItem(product, place));
        requireTiers(entry.sprOnHand, "sprOnHand", tiers);
        requireTiers(entry.sprUI, "sprUI", tiers);
    }
}

void HotelCheck::CheckPlan(const LevelData& level, const std::string& place) const {
    Require(level.customerCount > 0, place, "level {} has no guests", level.id);
    Require(level.amountOrderBeforeRoom <= level.customerCount, place, "level {} has more mini orders than guests",
            level.id);

    std::vector<const OrderData*> plannable = InRoomOrders();
    // One locked product rules out the whole order. An item with levelUnlock 0 is open in level 1,
    // while one with levelUnlock 3 opens only in level 4.
    std::erase_if(plannable, [&](const OrderData* order) {
        return std::ranges::any_of(order->productId,
                                   [&](int product) { return RequireItem(product, place).levelUnlock >= level.id; });
    });
    const std::vector<GuestOrderData>& designed = level.listDefaultGuestOrderDatas;
    for (const GuestOrderData& plan : designed) {
        for (const int id : plan.listOrders) {
            // Orders designed for a guest are held to the same unlock rule as random ones.
            Require(std::ranges::count(plannable, id, &OrderData::id) > 0, place + "/listDefaultGuestOrderDatas",
                    "order {} cannot be served in the rooms of level {}", id, level.id);
        }
    }

    // These are the orders left to hand out at random beyond the designed ones. With none left,
    // the limits and prices below do not matter; a negative number means that the design exceeds
    // the total.
    const int free = level.TotalOrder();
    if (free == 0) return;
    Require(free > 0, place, "level {} designs more orders than its amountOrder", level.id);
    Require(!plannable.empty(), place, "level {} has orders, but nothing is unlocked to order", level.id);
    // This is an average over the level, not a limit for each guest: 5 guests allow up to 20 free
    // orders.
    Require(free <= kMostOrdersPerGuest * level.customerCount, place, "level {} has more than {} orders a guest",
            level.id, kMostOrdersPerGuest);

    int room = 0;
    const auto& windows = FindBy(Data().timeLines, &LevelDesignData::level, level.id)->spawnInfos;
    for (size_t guest = 0; guest < windows.size(); ++guest) {
        // Designed guests and spawn windows are matched by position, and a guest closed to random
        // orders adds no space. Limits of 2, 3 and 2 with the middle guest closed hold 4 orders.
        // With no designed guests every window counts.
        if (designed.empty() || designed[guest].isAllowRandom) room += windows[guest].limitOrder;
    }
    Require(free <= room, place, "level {} has {} free orders, but its guests' limits hold {}", level.id, free, room);
    for (const OrderData* order : plannable) CheckPlanPrice(*order, level, place + "/listLevelItem");
}

void HotelCheck::CheckPlanPrice(const OrderData& order, const LevelData& level, const std::string& place) const {
    int price = 0;
    for (const int product : order.productId) {
        // Products marked with kNoMainItem add nothing to the price. Of the others, a sub-item is
        // priced as its main item.
        if (RequireItem(product, place).mainItemId == ItemData::kNoMainItem) continue;
        const int id = TierItemOf(product, place);
        const auto* row = FindBy(level.listLevelItem, &LevelOrderDataExpected::idItem, id);
        Require(row, place, "level {} expects no tier of item {}, which order {} needs", level.id, id, order.id);
        // The expected level is an index into the tiers, so 0 takes the price of the first. Two
        // products at 10 and 15 make the order worth 25.
        price += RequireTiers(id, place).upgradeInfo.at(row->levelExpect).price;
    }
    // At least one product must bring in money, so an order made up only of kNoMainItem products
    // fails.
    Require(price > 0, place, "order {} is worth nothing in level {}", order.id, level.id);
}

}  // namespace velmora
