#pragma once

#include <map>
#include <vector>

#include "data/hotel/OrderData.h"

namespace velmora {

/// Decides before a level what each guest will order in the room: exactly `totalOrder` orders whose prices add up to a
/// random target, spread over the guests within their limits.
struct OrderPlanner {
    /// One entry for each guest; none when there is nothing to plan. Data that cannot be met is logged as an error,
    /// and gives a plan without random orders.
    std::vector<GuestOrderData> Plan() const;

    int totalOrder = 0;
    int totalGuest = 0;
    /// The target is at least the first, and below the second unless the two are equal.
    int minCoin = 0, maxCoin = 0;
    /// The ids of the orders that may be planned.
    std::map<int, std::vector<int>> ordersByPrice;
    /// The most orders of each guest.
    std::vector<int> limits;
    /// The designer's entries: none, or one for each guest.
    std::vector<GuestOrderData> designed;

private:
    /// In random order; empty when no target could be reached.
    std::vector<int> DrawOrders() const;
    /// False when the guests' limits leave no room for all.
    bool Spread(std::vector<int> orders, std::vector<GuestOrderData>& plan) const;
    int LimitOf(size_t guest) const { return guest < limits.size() ? limits[guest] : 0; }
};

}  // namespace velmora
