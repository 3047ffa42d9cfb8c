/*
 * Saves the chosen level as the current one, then loads the hotel again.
 */
#include "ui/dormant/popups/PopupControllerInMenu.h"

#include "data/UserDataManager.h"
#include "shell/loading/Loading.h"

namespace velmora {

void PopupControllerInMenu::Reload(int level) {
    // Levels are stored from 0, so level 1 becomes 0.
    UserDataManager::SetCurrentLevel(level - 1);
    UserDataManager::LocalSave();
    Loading::Instance()->LoadHotel(UserDataManager::GetCurrentRegion(), UserDataManager::GetCurrentLocation());
}

}  // namespace velmora
