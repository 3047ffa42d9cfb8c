/*
 * Looks up the hotel's orders by id, products or type, checks trays against them, and draws an
 * order by weight. An order's products form a sequence: their positions and repeats count both in
 * the search and on the tray. `CanMix` decides on each product as it is added, and `CanServe` then
 * compares the whole tray with one order.
 */
#include <fmt/ranges.h>

#include "data/GameDataManager.h"
#include "engine/core/Random.h"

namespace velmora {
namespace {

/// The product that may always go on an empty tray.
constexpr int kBaseProduct = 1;

}  // namespace

const OrderData& GameDataManager::RequireOrder(int id) const {
    if (const OrderData* order = FindById(GetAllOrder(), id)) return *order;
    throw std::out_of_range(fmt::format("the hotel has no order {}", id));
}

const OrderData* GameDataManager::GetOrderHasProduct(const std::vector<int>& productId) const {
    // Whole lists are compared, so [1, 2] does not find an order of [2, 1].
    return FindBy(GetAllOrder(), &OrderData::productId, productId);
}

int GameDataManager::GetIdOrderHasProduct(const std::vector<int>& productId) const {
    if (const OrderData* order = GetOrderHasProduct(productId)) return order->id;
    throw std::out_of_range(fmt::format("the hotel has no order of the products [{}]", fmt::join(productId, ", ")));
}

std::vector<const OrderData*> GameDataManager::OrdersOfType(OrderType type) const {
    std::vector<const OrderData*> orders;
    for (const OrderData& order : GetAllOrder()) {
        if (order.type == type) orders.push_back(&order);
    }
    return orders;
}

std::vector<const OrderData*> GameDataManager::GetAllUnlockedOrderInRoomData() const {
    std::vector<const OrderData*> orders = GetAllInRoomOrder();
    std::erase_if(orders, [&](const OrderData* order) {
        // A product that is not among the items counts as locked and removes the order; an order
        // without products stays.
        return !std::ranges::all_of(order->productId, [&](int product) { return IsItemUnlock(product); });
    });
    return orders;
}

std::vector<int> GameDataManager::GetAllUnlockedOrderInRoomId() const {
    std::vector<int> ids;
    for (const OrderData* order : GetAllUnlockedOrderInRoomData()) ids.push_back(order->id);
    return ids;
}

const OrderData* GameDataManager::GetCheckInDataById(int id) const {
    const OrderData* order = FindById(GetAllOrder(), id);
    // An order of another type answers null, just like an unknown id.
    return order && order->type == OrderType::CheckIn ? order : nullptr;
}

bool GameDataManager::CanMix(int id, const std::vector<int>& current) const {
    // Holds even when no order consists of this product alone.
    if (id == kBaseProduct && current.empty()) return true;
    return std::ranges::any_of(GetAllOrder(), [&](const OrderData& order) {
        const std::vector<int>& products = order.productId;
        // The tray with the new product must equal a whole order, not just the start of one. If
        // the only order is [1, 4, 6], tray [1, 4] takes 6, but tray [1] does not take 4: that
        // needs an order of exactly [1, 4]. The size test comes first because it makes `back` and
        // the comparison stay within the list.
        return products.size() == current.size() + 1 && products.back() == id &&
               std::equal(current.begin(), current.end(), products.begin());
    });
}

bool GameDataManager::CanServe(int id, const std::vector<int>& current) const {
    const OrderData* order = FindById(GetAllOrder(), id);
    return order && order->productId == current;
}

int GameDataManager::RandomOrder(const std::vector<OrderUnreliable>& orders) {
    float total = 0;
    for (const OrderUnreliable& order : orders) total += order.value;
    const float drawn = Random::Shared().Value() * total;
    float sum = 0;
    for (const OrderUnreliable& order : orders) {
        sum += order.value;
        // With weights 1 and 3, a `drawn` of 0.5 picks the first, and 2.5 passes the sum of 1 and
        // picks the second. The comparison is strict, so an order of weight 0 is not picked; when
        // all weights are 0, 0 < 0 fails each time and the loop runs out.
        if (drawn < sum) return order.id;
    }
    return 0;
}

}  // namespace velmora
