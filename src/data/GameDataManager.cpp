/*
 * Keeps the shown hotel's content and the booster unlock table, and answers questions by joining
 * them with the position saved in `UserDataManager`. The level number is not stored here: the
 * level lookups read the count of passed levels afresh, so a change in the save shows at the next
 * call. They need `UpdateHotelData` to have run and the save to be loaded, while the booster
 * checks need the table that `OnCreate` parses.
 */
#include "data/GameDataManager.h"

#include "data/UserDataManager.h"
#include "data/wallet/RewardKinds.h"
#include "shell/utilities/JsonHelper.h"

namespace velmora {
namespace {

// With 4 levels passed, this is 5.
int NextLevelId() {
    return UserDataManager::GetCurrentLevel() + 1;
}

/// Whether the player is about to play that level of that hotel, or is beyond it.
bool HasReached(int hotel, int level) {
    // Pairs compare by hotel first and by level only within the same hotel: at location 2 with no
    // level passed, (2, 1) is beyond (1, 30) but short of (2, 5).
    return std::pair(UserDataManager::GetCurrentLocation(), NextLevelId()) >= std::pair(hotel, level);
}

}  // namespace

void GameDataManager::OnCreate() {
    SingletonMonoBehavior::OnCreate();
    if (IsGone()) return;
    // Not left to the start hook, since others ask from theirs.
    std::string problem;
    _boosterData = JsonHelper::FromJson<BoosterData>(JsonHelper::FixJson(_boosterBaseData.data), &problem);
    // Without this, missing rows would merely look like locked boosters in `IsBoosterUnlock`.
    if (!problem.empty()) throw ContentError("the booster unlock table: " + problem);
    for (const BoosterData& row : _boosterData) {
        Log::Debug("booster name = {}", row.boosterType);
        Log::Debug("booster level unlock = {}", row.levelUnlock);
    }
}

void GameDataManager::UpdateHotelData(Asset<HotelInfo> info) {
    hotelInfo = std::move(info);
    // `info` has been moved from, so the content is read through the member. `FitTiers` needs the
    // save and would throw before it is loaded.
    if (UserDataManager::IsLoaded()) UserDataManager::FitTiers(hotelInfo->data.id, hotelInfo->data.items);
}

const LevelData* GameDataManager::GetCurrentLevel() const {
    return FindById(hotelInfo->data.levels, NextLevelId());
}

const LevelData* GameDataManager::GetLastLevel() const {
    return FindById(hotelInfo->data.levels, UserDataManager::GetCurrentLevel());
}

const LevelDesignData* GameDataManager::GetDesignData() const {
    return FindBy(hotelInfo->data.timeLines, &LevelDesignData::level, NextLevelId());
}

// Turns the null of `GetCurrentLevel` into an exception, so the getters that return plain numbers
// need no check of their own. Once the last level is passed, they throw.
const LevelData& GameDataManager::RequireLevel() const {
    if (const LevelData* level = GetCurrentLevel()) return *level;
    throw std::out_of_range(fmt::format("the hotel has no level {}", NextLevelId()));
}

void GameDataManager::UseBooster(BoosterType type) {
    if (!IsBoosterUsing(type)) usingBooster.push_back(type);
}

void GameDataManager::UnUseBooster(BoosterType type) {
    // Does nothing for a booster that was not chosen.
    std::erase(usingBooster, type);
}

bool GameDataManager::IsBoosterUsing(BoosterType type) const {
    return std::ranges::count(usingBooster, type) > 0;
}

bool GameDataManager::IsBoosterUnlock(BoosterType type) const {
    // The table names boosters by text, so the type is matched by its enumerator's name. A booster
    // without a row stays locked, whereas a feature without one is open.
    const auto row = std::ranges::find(_boosterData, EnumName(type), &BoosterData::boosterType);
    return row != _boosterData.end() && HasReached(row->hotelUnlock, row->levelUnlock);
}

bool GameDataManager::IsNoBoosterUnlock() const {
    return std::ranges::none_of(kBoosterRewards, [&](const auto& kind) { return IsBoosterUnlock(kind.type); });
}

bool GameDataManager::IsFeatureUnlock(FeatureType type) const {
    const Feature* row = FindBy(_featureData->data, &Feature::type, type);
    // Beyond the first region, a feature is there from the start of its hotel.
    return !row || HasReached(row->hotelUnlock, UserDataManager::GetCurrentRegion() == 0 ? row->levelUnlock : 0);
}

const MyHotelRegionData& GameDataManager::GetCurrentRegionData() const {
    // The saved region is an index into the list; `at` throws when the list is shorter.
    return *regionHotelsData.at(UserDataManager::GetCurrentRegion());
}

const MyHotelData* GameDataManager::GetMyHotelDataByIdAtCurrentRegion(int id) const {
    return GetCurrentRegionData().GetMyHotelData(id);
}

const MyHotelData* GameDataManager::GetMyHotelDataById(int id) const {
    // Regions are searched in list order, so the first that knows the id answers.
    for (const Asset<MyHotelRegionData>& region : regionHotelsData) {
        if (const MyHotelData* hotel = region->GetMyHotelData(id)) return hotel;
    }
    return nullptr;
}

}  // namespace velmora
