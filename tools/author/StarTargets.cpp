/*
 * Works out the special guest's target by starting the level in a session of its own and reading
 * the orders planned there. StarTarget does this for one level and may find none. FilledTargets
 * then closes the gaps in a hotel's list of such results.
 */
#include "author/StarTargets.h"

#include "app/Game.h"
#include "data/GameDataManager.h"
#include "drive/Fixture.h"
#include "drive/Session.h"
#include "drive/bot/Bot.h"
#include "level/GamePlayController.h"
#include "level/orders/PriceCombinations.h"

namespace velmora {
namespace {

constexpr int kOrders = 4;

bool IsReachable(const std::vector<int>& prices, int target) {
    std::vector<std::vector<int>> ways;
    std::vector<int> members;
    FindNumbers(ways, prices, target, 0, kOrders, members);
    return !ways.empty();
}

}  // namespace

// Single-product orders at 10, 10 and 25 have a mean of 15, so the search starts at 60. With
// prices 10 and 25 it goes down to 55, which is 10 + 10 + 10 + 25.
std::optional<int> StarTarget(const std::filesystem::path& userFolder, int hotel, int levelsPassed) {
    Session session({userFolder, Game::InstalledContent(), 1});
    Fixture{.hotel = hotel - 1, .passed = levelsPassed, .tiers = Fixture::Tiers::Expected}.StartOn(session);
    StartLevel(session);
    const GameDataManager& data = *GameDataManager::Instance();
    std::vector<int> prices;
    int sum = 0, plain = 0;
    for (const auto& [price, orders] : GamePlayController::Instance()->OrdersByPlanPrice()) {
        if (price <= 0) continue;
        // Every positive price may be part of the target, while the mean below counts orders of
        // one product, each order once.
        prices.push_back(price);
        for (const int id : orders) {
            if (data.GetListProductWithOrderId(id).size() != 1) continue;
            sum += price;
            ++plain;
        }
    }
    if (plain == 0) return std::nullopt;
    // Priced by the mixed trays too, the star's visit would weigh as much as a second level.
    int target = kOrders * (sum / plain);
    // Four of the cheapest always make a target, so the search ends.
    while (!IsReachable(prices, target)) --target;
    return target;
}

std::vector<int> FilledTargets(const std::vector<std::optional<int>>& targets) {
    const auto first =
        std::ranges::find_if(targets, [](const std::optional<int>& target) { return target.has_value(); });
    // Targets of none, none, 40, none, 55 become 40, 40, 40, 40, 55. If no level has one, every
    // entry is 0.
    int last = first == targets.end() ? 0 : **first;
    std::vector<int> filled;
    filled.reserve(targets.size());
    for (const std::optional<int>& target : targets) filled.push_back(last = target.value_or(last));
    return filled;
}

}  // namespace velmora
