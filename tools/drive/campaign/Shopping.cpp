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

/// The recommended row, when its next tier is within what the wallet holds.
UpgradeItem* Affordable(const PopupCatalog& catalog) {
    for (const Ref<UpgradeItem>& row : catalog.Rows()) {
        if (!row || !row->IsRecommended() || row->isLocked || row->isMaxUpgrade || row->isUpgrading) continue;
        const ItemData& item = row->Data();
        const int tier = SavedTier(item.id);
        if (tier + 1 >= static_cast<int>(item.upgradeInfo.size())) return nullptr;
        const UpgradeData& next = item.upgradeInfo[tier + 1];
        const bool pays =
            UserDataManager::GetCoin() >= next.upgradeCoinValue && UserDataManager::GetGem() >= next.upgradeGemValue;
        return pays ? row.Get() : nullptr;
    }
    return nullptr;
}

}  // namespace

int SavedTier(int item) {
    const auto* hotel = UserDataManager::GetHotelById(UserDataManager::GetCurrentLocation() + 1);
    const auto found = std::ranges::find(hotel->upgrades, item, &Upgrade::id);
    return found == hotel->upgrades.end() ? 0 : found->tier;
}

bool Shop(Session& session, int& bought) {
    const auto catalog = [] { return UICanvasController::Instance()->GetLayer<PopupCatalog>(); };
    bool any = false;
    for (int round = 0; round < kMostInARow; ++round) {
        if (!session.WaitUntil([&] { return !catalog() || catalog()->IsBuilt(); }, kBuilding) || !catalog()) break;
        // What is on top, such as the delivery of a tier that takes no time, is answered first.
        if (UICanvasController::Instance()->OpenLayers().back() != catalog()) break;
        UpgradeItem* row = Affordable(*catalog());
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
        ++bought;
        any = true;
    }
    return any;
}

}  // namespace velmora
