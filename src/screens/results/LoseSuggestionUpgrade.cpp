/*
 * Suggests an upgrade after a loss, rationed per hotel by two stored keys. `ShowSuggestion` sets
 * the "shown" key, which blocks a repeat; `OnDayChange` with 0 turns that key into one more on the
 * day's counter, and with any other value clears both.
 */
#include "screens/results/LoseSuggestionUpgrade.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "level/TutorialLink.h"
#include "shell/language/LocalizeText.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {
namespace {

// `{0}` in the pattern becomes the hotel's number, so each hotel has its own keys.
std::string Key(std::string_view pattern, int hotel) {
    return fmt::format(fmt::runtime(pattern), hotel);
}

}  // namespace

void LoseSuggestionUpgrade::Refresh() {
    objHighlight->SetActive(false);
    txtChatBox->Object().SetActive(false);
}

bool LoseSuggestionUpgrade::IsAllowShow() {
    const int hotel = UserDataManager::GetCurrentLocation();
    if (TutorialLink::IsHavingTut()) return false;
    // The counter grows in `OnDayChange`, not on showing: after three shown-then-counted rounds it
    // is 3, and 3 >= 3 refuses.
    if (PlayerPrefs::GetInt(Key(KEY_SAVE_COUNTER_SESSION_TODAY, hotel)) >= AMOUNT_SHOW_SESSION_PER_DAY) return false;
    if (PlayerPrefs::HasKey(Key(KEY_SHOWED_SUGGESTION_UPGRADE_AT_HOTEL, hotel))) return false;
    const auto data = GameDataManager::Instance();
    return UserDataManager::GetCurrentLevel() >= data->GetHotelInfo().levelShowUpgradeSuggestion &&
           !data->IsMaxUpgradeAllItem();
}

void LoseSuggestionUpgrade::ShowSuggestion() {
    txtChatBox->Object().SetActive(true);
    objHighlight->SetActive(true);
    txtChatBox->SetLanguageId(chatBox);
    txtMascotTalk->SetLanguageId(mascotTalk);
    PlayerPrefs::SetInt(Key(KEY_SHOWED_SUGGESTION_UPGRADE_AT_HOTEL, UserDataManager::GetCurrentLocation()), 1);
}

void LoseSuggestionUpgrade::OnDayChange(int dayRange) {
    // Hotels are numbered from 0, so keys are handled for 0 to 3; `kHotels` has to grow with the
    // hotels.
    for (int hotel = 0; hotel < kHotels; ++hotel) {
        const std::string shown = Key(KEY_SHOWED_SUGGESTION_UPGRADE_AT_HOTEL, hotel);
        const std::string counter = Key(KEY_SAVE_COUNTER_SESSION_TODAY, hotel);
        if (dayRange != 0) {
            PlayerPrefs::DeleteKey(shown);
            PlayerPrefs::DeleteKey(counter);
        } else if (PlayerPrefs::HasKey(shown)) {
            PlayerPrefs::DeleteKey(shown);
            PlayerPrefs::SetInt(counter, PlayerPrefs::GetInt(counter) + 1);
        }
    }
}

}  // namespace velmora
