#include "ui/layers/PopUpWarningDataLostManager.h"

#include "shell/preferences/PlayerPrefs.h"
#include "ui/layers/UICanvasPopup.h"

namespace velmora {

void PopUpWarningDataLostManager::CountDayPass(int day) {
    if (day < 1 || !PlayerPrefs::HasKey(key_save_policy_link)) return;
    UICanvasPopup::OpenPopup("Warning", "If you delete the game, all of your data will be lost and unable to restore.",
                             true);
}

}  // namespace velmora
