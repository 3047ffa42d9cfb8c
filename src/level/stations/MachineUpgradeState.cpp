#include "level/stations/MachineUpgradeState.h"

#include <fmt/format.h>

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "level/stations/Upgradeable.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {

void MachineUpgradeState::Initialized() {
    Coordinate::Initialized();
    if (!IsUnlocked()) {
        SetStateUnLock(false);
    } else if (PlayerPrefs::HasKey(AnnouncedKey())) {
        SetStateUnLock(true);
    }
}

void MachineUpgradeState::SetStateUnLock(bool isUnlocked) {
    Object().SetActive(isUnlocked);
    if (objNotUnlocked) objNotUnlocked->SetActive(!isUnlocked);
}

bool MachineUpgradeState::IsUnlocked() const {
    return GameDataManager::Instance()->IsItemUnlock(machineId);
}

void MachineUpgradeState::CheckUnlockAnim() {
    if (!IsUnlocked() || PlayerPrefs::HasKey(AnnouncedKey())) return;
    SetStateUnLock(true);
    PlayerPrefs::SetInt(AnnouncedKey(), 1);
    for (Upgradeable* part : Object().GetAllBelow<Upgradeable>()) part->Unlock();
}

// Hotel 2 and node 7 end the key in "HOTEL_2_ID_7". Changing this text would make spots that were
// already announced flash again.
std::string MachineUpgradeState::AnnouncedKey() const {
    return fmt::format("KEY_CHECK_SHOW_UNLOCKED_MACHINE_HOTEL_{0}_ID_{1}", UserDataManager::GetCurrentLocation(),
                       nodeId);
}

}  // namespace velmora
