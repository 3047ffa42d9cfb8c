/*
 * Reads and moves the player's position and maintains the regions and hotels that it points into.
 * Region and location are indexes from 0, while ids count from 1, so location 2 is the hotel with
 * id 3. `CurrentRegion` and `CurrentHotel` resolve the indexes at each call and throw
 * `std::out_of_range` for one without a record.
 */
#include "data/FindBy.h"
#include "data/UserDataManager.h"
#include "shell/clock/TimeManager.h"

namespace velmora {

int UserDataManager::GetCurrentRegion() {
    return Data().progress.region;
}

int UserDataManager::GetCurrentLocation() {
    return Data().progress.location;
}

int UserDataManager::GetCurrentLevel() {
    return Data().progress.level;
}

void UserDataManager::SetCurrentLocation(int indexRegion, int indexLocation) {
    // Neither index is checked here; a wrong one throws at the next use of the current region or
    // hotel.
    Data().progress.region = indexRegion;
    Data().progress.location = indexLocation;
}

void UserDataManager::SetCurrentLevel(int level) {
    // The level is held both in the progress and in the hotel's record, and this keeps them equal.
    // Called before `SetCurrentLocation`, it would write to the hotel being left.
    Data().progress.level = CurrentHotel().level = level;
}

void UserDataManager::AddNewRegion() {
    Progress& progress = Data().progress;
    // Taken before the region is appended: with 2 regions there, the new index is 2 and the id 3.
    progress.region = static_cast<int>(progress.regions.size());
    progress.location = 0;
    progress.level = 0;
    progress.regions.push_back({.id = progress.region + 1});
    // The region must already be in the list, as `AddNewLocation` looks it up. Only the first
    // hotel starts unlocked.
    for (int index = 0; index < Region::kHotels; ++index) AddNewLocation(progress.region, index == 0);
}

void UserDataManager::AddNewLocation(int region, bool unlock) {
    std::vector<Hotel>& hotels = Data().progress.regions.at(region).locations;
    hotels.push_back(
        {.id = static_cast<int>(hotels.size()) + 1, .timeReceive = TimeManager::GetNow(), .unlock = unlock});
}

const Hotel* UserDataManager::GetHotelById(int id) {
    return FindById(CurrentRegion().locations, id);
}

bool UserDataManager::IsHotelUnlock(int id) {
    const Hotel* hotel = GetHotelById(id);
    return hotel && hotel->unlock;
}

void UserDataManager::UnlockHotel(int id) {
    if (Hotel* hotel = FindById(CurrentRegion().locations, id)) hotel->unlock = true;
}

int UserDataManager::GetCurrentLevelOfHotel(int id) {
    const Hotel* hotel = GetHotelById(id);
    // An unknown hotel reads the same as one with no level passed.
    return hotel ? hotel->level : 0;
}

void UserDataManager::UpdateHotel(const Hotel& hotel) {
    // Overwrites the whole record, upgrades included, and ignores an unknown id.
    if (Hotel* stored = FindById(CurrentRegion().locations, hotel.id)) *stored = hotel;
}

int UserDataManager::GetCurrentHotelRecommendIndex() {
    return CurrentHotel().recommendIndex;
}

void UserDataManager::SetCurrentHotelRecommendIndex(int steps) {
    CurrentHotel().recommendIndex += steps;
}

Hotel& UserDataManager::CurrentHotel() {
    return CurrentRegion().locations.at(GetCurrentLocation());
}

Region& UserDataManager::CurrentRegion() {
    return Data().progress.regions.at(GetCurrentRegion());
}

}  // namespace velmora
