/*
 * Opens a localized warning box once a day has been counted and the stored key exists.
 */
#include "ui/layers/PopUpWarningDataLostManager.h"

#include "shell/language/LanguageManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/layers/UICanvasPopup.h"

namespace velmora {

void PopUpWarningDataLostManager::CountDayPass(int day) {
    // The key's presence counts, not its value.
    if (day < 1 || !PlayerPrefs::HasKey(key_save_policy_link)) return;
    UICanvasPopup::OpenPopup(Localized("box_warning"), Localized("box_data_lost"), true);
}

}  // namespace velmora
