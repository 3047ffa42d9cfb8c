#include "data/FindBy.h"
#include "data/UserDataManager.h"
#include "shell/clock/TimeManager.h"

namespace velmora {

int UserDataManager::GetItemTier(int id) {
    return GetUpgradeInfoById(id).tier;
}

Upgrade UserDataManager::GetUpgradeInfoById(int id) {
    std::vector<Upgrade>& upgrades = CurrentHotel().upgrades;
    if (const Upgrade* upgrade = FindById(upgrades, id)) return *upgrade;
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
        upgrade->upgradeTime = upgrade->upgradeTime - TimeSpan::FromSeconds(static_cast<double>(seconds));
    }
}

void UserDataManager::SetUpgraded(int id, int tier) {
    if (Upgrade* upgrade = FindById(CurrentHotel().upgrades, id)) {
        upgrade->tier = tier;
        upgrade->upgrading = false;
    }
}

}  // namespace velmora
