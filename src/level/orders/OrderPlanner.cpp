/*
 * Draws a list of orders whose prices meet a random coin target, then spreads them over the guests
 * who may take random ones. Plan runs DrawOrders and Spread in turn and decides what a failure
 * gives back. Both are const, so each call starts afresh from the planner's fields.
 */
#include "level/orders/OrderPlanner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "level/orders/PriceCombinations.h"
#include "shell/utilities/Utils.h"

namespace velmora {
namespace {

constexpr int kMostTargets = 1000;
constexpr int kMostOrdersPerGuest = 4;

/// One more order would make it the fourth guest in a row with as many.
bool WouldLengthenRun(const std::vector<GuestOrderData>& plan, size_t guest) {
    constexpr size_t kLongestRun = 3;
    if (guest < kLongestRun) return false;
    // Counts of 2, 2, 2 before a guest with 1 give true, since one more order would bring that
    // guest to 2 as well.
    return std::ranges::all_of(std::span(plan).subspan(guest - kLongestRun, kLongestRun), [&](const auto& before) {
        return before.listOrders.size() == plan[guest].listOrders.size() + 1;
    });
}

}  // namespace

std::vector<GuestOrderData> OrderPlanner::Plan() const {
    if (totalOrder == 0) return designed;

    std::vector<GuestOrderData> blank(std::max(totalGuest, 0));
    if (std::vector<int> orders = DrawOrders(); !orders.empty()) {
        std::vector<GuestOrderData> plan = designed.empty() ? blank : designed;
        if (totalOrder > kMostOrdersPerGuest * totalGuest) {
            Log::Error("The input order,guest not valid");
            return plan;
        }
        // Spread may stop with the plan partly filled, so its failure falls through to the blank
        // one.
        if (Spread(std::move(orders), plan)) return plan;
    }
    Log::Error("data loi");
    return blank;
}

std::vector<int> OrderPlanner::DrawOrders() const {
    std::vector<int> prices;
    prices.reserve(ordersByPrice.size());
    for (const auto& [price, ids] : ordersByPrice) prices.push_back(price);
    // The map yields its keys distinct and ascending, as PriceCombinations requires.
    const PriceCombinations combinations(prices, totalOrder, std::max(minCoin, maxCoin));

    for (int attempt = 0; attempt < kMostTargets; ++attempt) {
        const int target = Random::Shared().Range(minCoin, maxCoin);
        if (combinations.Count(target) == 0) continue;
        std::vector<int> orders;
        for (const int price : combinations.Draw(target, Random::Shared())) {
            orders.push_back(Utils::GetRandom(ordersByPrice.at(price)));
        }
        Utils::Shuffle(orders);
        return orders;
    }
    return {};
}

bool OrderPlanner::Spread(std::vector<int> orders, std::vector<GuestOrderData>& plan) const {
    const auto giveOne = [&](size_t guest) {
        plan[guest].listOrders.push_back(orders.back());
        orders.pop_back();
    };

    for (size_t guest = 0; guest < plan.size(); ++guest) {
        if (!plan[guest].isAllowRandom) continue;
        plan[guest].listOrders.clear();
        // Range stops short of its upper end, hence the + 1: with 5 orders left and a limit of 2
        // the count is 0 to 2. With 2 left and a limit of 4 it is 0 or 1, so this pass leaves at
        // least one order for the loop below.
        const int bound = std::min(static_cast<int>(orders.size()), LimitOf(guest) + 1);
        for (int count = Random::Shared().Range(0, bound); count > 0; --count) giveOne(guest);
    }

    while (!orders.empty()) {
        // Rebuilt for each order, since the one just given changes who has room and which runs
        // would grow.
        std::vector<size_t> withRoom, preferred;
        for (size_t guest = 0; guest < plan.size(); ++guest) {
            if (!plan[guest].isAllowRandom || std::ssize(plan[guest].listOrders) >= LimitOf(guest)) continue;
            withRoom.push_back(guest);
            if (!WouldLengthenRun(plan, guest)) preferred.push_back(guest);
        }
        if (withRoom.empty()) return false;
        giveOne(Utils::GetRandom(preferred.empty() ? withRoom : preferred));
    }
    return true;
}

}  // namespace velmora
