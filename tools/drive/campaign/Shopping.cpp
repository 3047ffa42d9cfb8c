#include "drive/campaign/Shopping.h"

#include "data/UserDataManager.h"
#include "data/hotel/ItemData.h"
#include "drive/Hand.h"
#include "drive/Sight.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/UpgradeItem.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr double kBuilding = 5, kAfterTap = 0.5;
/// More than any hotel recommends in a row.
constexpr int kMostInARow = 20;

/// Something under the row that a touch would reach.
std::optional<TapTarget> PartOf(const SceneObject& row) {
    const std::string path = row.Path();
    for (const TapTarget& target : TouchMap().Targets()) {
        const std::string at = target.object->Path();
        if (at == path || at.starts_with(path + "/")) return target;
    }
    return std::nullopt;
}

/// The price of the row's next tier; none when it cannot be bought now.
std::optional<UpgradeData> NextTier(const UpgradeItem& row) {
    if (row.isLocked || row.isMaxUpgrade || row.isUpgrading) return std::nullopt;
    const ItemData& item = row.Data();
    const auto tier = static_cast<size_t>(SavedTier(item.id));
    if (tier + 1 >= item.upgradeInfo.size()) return std::nullopt;
    return item.upgradeInfo[tier + 1];
}

bool Pays(const UpgradeData& tier) {
    return UserDataManager::GetCoin() >= tier.upgradeCoinValue && UserDataManager::GetGem() >= tier.upgradeGemValue;
}

/// The recommended row, when the wallet pays for its next tier. When nothing is recommended, as once the hotel's
/// path is used up or has skipped the tiers of an item that was on its way, the cheapest that the wallet pays for.
UpgradeItem* Choose(const PopupCatalog& catalog, bool& offPath) {
    UpgradeItem* cheapest = nullptr;
    int lowest = 0;
    for (const Ref<UpgradeItem>& row : catalog.Rows()) {
        if (!row) continue;
        const auto next = NextTier(*row);
        if (row->IsRecommended()) {
            offPath = false;
            return next && Pays(*next) ? row.Get() : nullptr;
        }
        if (next && Pays(*next) && (!cheapest || next->upgradeCoinValue < lowest)) {
            cheapest = row.Get();
            lowest = next->upgradeCoinValue;
        }
    }
    offPath = true;
    return cheapest;
}

}  // namespace

int SavedTier(int item) {
    const auto* hotel = UserDataManager::GetHotelById(UserDataManager::GetCurrentLocation() + 1);
    const auto found = std::ranges::find(hotel->upgrades, item, &Upgrade::id);
    return found == hotel->upgrades.end() ? 0 : found->tier;
}

bool Shop(Session& session, Purchases& bought) {
    const auto catalog = [] { return UICanvasController::Instance()->GetLayer<PopupCatalog>(); };
    bool any = false;
    for (int round = 0; round < kMostInARow; ++round) {
        if (!session.WaitUntil([&] { return !catalog() || catalog()->IsBuilt(); }, kBuilding) || !catalog()) break;
        // What is on top, such as the delivery of a tier that takes no time, is answered first.
        if (UICanvasController::Instance()->OpenLayers().back() != catalog()) break;
        bool offPath = false;
        UpgradeItem* row = Choose(*catalog(), offPath);
        if (!row) break;
        const int id = row->Data().id, tier = SavedTier(id);
        if (catalog()->Selected() != row) {
            const auto part = PartOf(row->Object());
            if (!part) break;
            Hand(session).Tap(part->point);
            session.Wait(kAfterTap);
        }
        const auto buy = FindTarget("_buttonBuy");
        if (!buy || catalog()->Selected() != row) break;
        Hand(session).Tap(buy->point);
        session.Wait(kAfterTap);
        const bool upgrading = std::ranges::count(UserDataManager::GetUpgradingInfo(), id, &Upgrade::id) > 0;
        if (!upgrading && SavedTier(id) == tier) break;
        ++bought.all;
        bought.offPath += offPath;
        any = true;
    }
    return any;
}

}  // namespace velmora
