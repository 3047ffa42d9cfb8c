/*
 * Works out levels, prices, waiting and cleaning times from the upgrade tables, and hands the
 * planner what it needs to spread orders over guests. The sums for an order go through
 * `SumOverItems`, which leaves the choice of tier to its caller: the player's tiers for what is
 * really charged, the level's expected tiers for planning.
 */
#include "level/GamePlayController.h"

#include "data/FindBy.h"
#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "level/orders/OrderPlanner.h"

namespace velmora {
namespace {

constexpr int kCleaningItem = 1;

/// Adds up a figure of the items that an order's products go by, each at the tier that `tierOf` gives.
template <class Figure, class TierOf>
Figure SumOverItems(int orderId, Figure UpgradeData::*figure, bool skipHidden, TierOf tierOf) {
    const auto data = GameDataManager::Instance();
    Figure sum = 0;
    for (const int product : data->GetListProductWithOrderId(orderId)) {
        const int main = data->GetMainIdOfSubItem(product);
        // Products without a main item add nothing. Those without item data are left out only on
        // request, so a plan price can include a product that `GetOrderCost` skips.
        if (main == ItemData::kNoMainItem || (skipHidden && !data->GetItemData(product))) continue;
        // A sub-item has no figure of its own here and counts with that of its main item, once per
        // product.
        const int item = main == ItemData::kIsMainItem ? product : main;
        sum += data->GetUpgradeData(item, tierOf(item)).*figure;
    }
    return sum;
}

}  // namespace

int GamePlayController::GetItemLevel(int id) const {
    // During play the tiers come from the level's own map, where an unlisted item has tier 0. In
    // the other states they are read from the user data.
    if (gameState != GameState::Play) return UserDataManager::GetItemTier(id);
    const auto cached = dictMappingItemIdAndLevel.find(id);
    return cached == dictMappingItemIdAndLevel.end() ? 0 : cached->second;
}

int GamePlayController::GetOrderLevel(const std::vector<int>& listProduct) const {
    const auto data = GameDataManager::Instance();
    for (const int product : listProduct) {
        // The first main product with item data decides, wherever it stands in the list. If there
        // is none, the first product does.
        if (!data->isSubItem(product) && data->GetItemData(product)) return GetItemLevel(product);
    }
    return listProduct.empty() ? 0 : GetItemLevel(listProduct.front());
}

int GamePlayController::GetOrderCost(int orderId) const {
    return SumOverItems(orderId, &UpgradeData::price, true, [this](int item) { return GetItemLevel(item); });
}

float GamePlayController::GetOrderBaseWaitTime(int orderId) const {
    return SumOverItems(orderId, &UpgradeData::baseWaitTime, true, [this](int item) { return GetItemLevel(item); });
}

float GamePlayController::GetCleanTime(int expectLevel) const {
    // -1 asks for the tier that `GetItemLevel` gives; another value is taken as the tier itself.
    const int tier = expectLevel == -1 ? GetItemLevel(kCleaningItem) : expectLevel;
    return GameDataManager::Instance()->GetUpgradeData(kCleaningItem, tier).completeTime;
}

float GamePlayController::GetExpectedCleanTime() const {
    const auto* row = FindBy(_levelData.listLevelMachine, &LevelOrderDataExpected::idItem, kCleaningItem);
    return GetCleanTime(row ? row->levelExpect : 0);
}

std::map<int, std::vector<int>> GamePlayController::OrdersByPlanPrice() const {
    const auto expectedTier = [this](int item) {
        const auto* row = FindBy(_levelData.listLevelItem, &LevelOrderDataExpected::idItem, item);
        // An item that the level data does not list is planned at tier 0.
        return row ? row->levelExpect : 0;
    };
    std::map<int, std::vector<int>> orders;
    for (const int id : GameDataManager::Instance()->GetAllUnlockedOrderInRoomId()) {
        // Orders of equal price share an entry: prices 10, 15 and 10 give two keys, with two ids
        // under 10. The map keeps the prices ascending.
        orders[SumOverItems(id, &UpgradeData::price, false, expectedTier)].push_back(id);
    }
    return orders;
}

std::vector<GuestOrderData> GamePlayController::CalculateOrder(int totalOrder, int totalGuest, int minCoin,
                                                               int maxCoin) const {
    OrderPlanner planner{
        totalOrder, totalGuest, minCoin, maxCoin, OrdersByPlanPrice(), {}, _levelData.listDefaultGuestOrderDatas};
    for (const SpawnInfo& window : GameDataManager::Instance()->GetDesignData()->spawnInfos) {
        // One limit per spawn window, in the order of the windows.
        planner.limits.push_back(window.limitOrder);
    }
    return planner.Plan();
}

}  // namespace velmora
