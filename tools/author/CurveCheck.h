#pragma once

#include <filesystem>

#include "author/Curve.h"
#include "data/hotel/ItemData.h"
#include "data/tables/BoosterData.h"
#include "data/tables/FeatureDescription.h"

namespace velmora {

/// What a curve is checked against besides the hotel's own data.
struct Unlocks {
    std::vector<BoosterData> boosters;
    FeatureDescription features;
};

/// Reads boosters.json and features.json from a content or source folder's `data`.
Unlocks ReadUnlocks(const std::filesystem::path& dataFolder);

/// Whether a curve's news agree with the data: every item, booster, mission and side condition that first comes in
/// that hotel is named at the level where it comes, nothing else is, and no level asks for a rule that is not yet in
/// play. `hotel` counts from 1. Gives one line for each fault.
std::vector<std::string> CheckCurve(const HotelCurve& curve, const std::vector<ItemData>& items, int hotelNumber,
                                    const Unlocks& unlocks);

}  // namespace velmora
