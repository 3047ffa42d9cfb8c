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

void UserDataManager::AddNewRegion() {
    Progress& progress = Data().progress;
    progress.region = static_cast<int>(progress.regions.size());
    progress.location = 0;
    progress.level = 0;
    progress.regions.push_back({.id = progress.region + 1});
    for (int index = 0; index < Region::kHotels; ++index) AddNewLocation(progress.region, index == 0);
}

void UserDataManager::AddNewLocation(int region, bool unlock) {
    std::vector<Hotel>& hotels = Data().progress.regions.at(region).locations;
    hotels.push_back(
        {.id = static_cast<int>(hotels.size()) + 1, .timeReceive = TimeManager::GetNow(), .unlock = unlock});
}

Region& UserDataManager::CurrentRegion() {
    return Data().progress.regions.at(GetCurrentRegion());
}

}  // namespace velmora
