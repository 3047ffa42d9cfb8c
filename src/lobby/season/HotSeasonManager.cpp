/*
 * Keeps one running season in PlayerPrefs as an id and an expiry time, with currentSeason pointing
 * to its data in memory. ActiveHotel sets all three, Init finds the pointer again from the stored
 * id, and Refresh ends a season whose time has passed. Init belongs before Refresh, because the
 * done mark is written from currentSeason.
 */
#include "lobby/season/HotSeasonManager.h"

#include <fmt/format.h>

#include "lobby/season/UI_HotSeasonIntroNTree.h"
#include "shell/clock/TimeManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "shell/preferences/PlayerPrefsX.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

std::string DoneKey(int id) {
    // For id 7 the key is KEY_HOT_SEASON_BEEN_DONE_7.
    return fmt::format(fmt::runtime(HotSeasonManager::KEY_HOT_SEASON_BEEN_DONE), id);
}

}  // namespace

bool HotSeasonManager::IsHaveHotSeasonNow() {
    return PlayerPrefs::HasKey(KEY_CURRENT_HOT_SEASON_LIVING);
}

DateTime HotSeasonManager::GetExpireTime() {
    return PlayerPrefsX::GetDateTime(KEY_SAVE_TIME_EXPIRE_HOT_SEASON);
}

bool HotSeasonManager::IsThisHotSeasonDone(int id) {
    return PlayerPrefs::HasKey(DoneKey(id));
}

void HotSeasonManager::Init() {
    if (!IsHaveHotSeasonNow()) return;
    // Null if no listed season has the stored id; the season still counts as running, since only
    // the key is asked.
    currentSeason = GetHotSeasonByKey(PlayerPrefs::GetInt(KEY_CURRENT_HOT_SEASON_LIVING));
}

void HotSeasonManager::Refresh() {
    if (IsHaveHotSeasonNow() && GetExpireTime() < TimeManager::GetNow()) SetCurrentHotSeasonDone();
}

const HotSeasonData* HotSeasonManager::GetHotSeasonByKey(int id) const {
    for (const Asset<HotSeasonData>& season : listDataHotSeason) {
        if (season && season->id == id) return season.Get();
    }
    return nullptr;
}

void HotSeasonManager::SetCurrentHotSeasonDone() {
    PlayerPrefs::DeleteKey(KEY_CURRENT_HOT_SEASON_LIVING);
    PlayerPrefs::DeleteKey(KEY_SAVE_TIME_EXPIRE_HOT_SEASON);
    // The id is needed for the key, so the pointer is cleared afterwards. With no season loaded,
    // the stored keys go but no done mark is left.
    if (currentSeason) PlayerPrefs::SetInt(DoneKey(currentSeason->id), 1);
    currentSeason = nullptr;
}

void HotSeasonManager::ActiveHotel(const HotSeasonData& data) {
    // Only the address is kept, so the data must outlive the season.
    currentSeason = &data;
    PlayerPrefs::SetInt(KEY_CURRENT_HOT_SEASON_LIVING, data.id);
    PlayerPrefsX::SetDateTime(KEY_SAVE_TIME_EXPIRE_HOT_SEASON, TimeManager::GetNow().AddMinutes(data.durationMinutes));
    // Set before the popup is queued, because its StartLayer reads the flag to choose what to
    // show.
    UI_HotSeasonIntroNTree::isEnableIntro() = true;
    UICanvasController::Instance()->ShowLayerToQueueCache(UICanvasKey::HOT_SEASON_INTRO_N_TREE);
}

}  // namespace velmora
