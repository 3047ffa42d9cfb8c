/*
 * Works out how many of a level's orders are left to chance, and checks the number of fixed plans.
 */
#include "data/hotel/LevelData.h"

#include "engine/assets/ContentNode.h"

namespace velmora {

// With `amountOrder` 10 and plans of 2 and 3 orders, 5 remain.
int LevelData::TotalOrder() const {
    int total = amountOrder;
    for (const GuestOrderData& plan : listDefaultGuestOrderDatas) total -= static_cast<int>(plan.listOrders.size());
    return total;
}

void LevelData::Check(const ContentNode& at) const {
    const auto plans = std::ssize(listDefaultGuestOrderDatas);
    if (plans != 0 && plans != customerCount) {
        at.Fail(fmt::format("expected no order plans or {}, found {}", customerCount, plans));
    }
}

}  // namespace velmora
