/*
 * Keeps each item's tier and running upgrade in its hotel's list. `SetUpgrading` stamps the start,
 * `SetHalfTime` may move it back, and `SetUpgraded` stores the tier and ends the run. Nothing here
 * watches the clock, so the caller decides when an upgrade is done.
 */
#include "data/FindBy.h"
#include "data/UserDataManager.h"
#include "data/hotel/ItemData.h"
#include "engine/core/Log.h"
#include "shell/clock/TimeManager.h"

namespace velmora {

int UserDataManager::GetItemTier(int id) {
    return GetUpgradeInfoById(id).tier;
}

Upgrade UserDataManager::GetUpgradeInfoById(int id) {
    std::vector<Upgrade>& upgrades = CurrentHotel().upgrades;
    if (const Upgrade* upgrade = FindById(upgrades, id)) return *upgrade;
    // May move the list's records, so don't hold a pointer into it across this call. The caller
    // gets a copy, and changing that leaves the save alone.
    return upgrades.emplace_back(Upgrade{.id = id, .upgradeTime = TimeManager::GetNow()});
}

std::vector<Upgrade> UserDataManager::GetUpgradingInfo() {
    std::vector<Upgrade> running;
    std::ranges::copy_if(CurrentHotel().upgrades, std::back_inserter(running), &Upgrade::upgrading);
    return running;
}

void UserDataManager::SetUpgrading(int id) {
    if (Upgrade* upgrade = FindById(CurrentHotel().upgrades, id)) {
        upgrade->upgradeTime = TimeManager::GetNow();
        upgrade->upgrading = true;
    }
}

void UserDataManager::SetHalfTime(int id, int64_t seconds) {
    if (Upgrade* upgrade = FindById(CurrentHotel().upgrades, id)) {
        // Moving the start back makes more time seem to have passed: 10:00 less 600 seconds is
        // 09:50.
        upgrade->upgradeTime = upgrade->upgradeTime - TimeSpan::FromSeconds(static_cast<double>(seconds));
    }
}

void UserDataManager::FitTiers(int hotelId, const std::vector<ItemData>& items) {
    Hotel* hotel = FindById(CurrentRegion().locations, hotelId);
    if (!hotel) return;
    for (Upgrade& upgrade : hotel->upgrades) {
        const ItemData* item = FindById(items, upgrade.id);
        // Gives -1 for an unknown item or one without tiers, and such records are left alone.
        const int last = item ? static_cast<int>(std::ssize(item->upgradeInfo)) - 1 : -1;
        // With a last tier of 2, tier 1 is kept even while running, and so is an idle 2. A running
        // 2 is stopped, and 5 becomes 2.
        if (last < 0 || upgrade.tier < last || (upgrade.tier == last && !upgrade.upgrading)) continue;
        Log::Warning("Hotel {}: the saved tier {} of item {} is read as its last, {}", hotelId, upgrade.tier,
                     upgrade.id, last);
        upgrade.tier = last;
        upgrade.upgrading = false;
    }
}

void UserDataManager::SetUpgraded(int id, int tier) {
    if (Upgrade* upgrade = FindById(CurrentHotel().upgrades, id)) {
        upgrade->tier = tier;
        upgrade->upgrading = false;
    }
}

}  // namespace velmora
