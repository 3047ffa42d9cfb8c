#pragma once

#include "data/wallet/Booster.h"
#include "engine/assets/Read.h"

namespace velmora {

/// The level and the hotel index with which a booster becomes available.
struct BoosterData {
    /// The name of a `BoosterType`.
    std::string boosterType;
    int levelUnlock = 0;
    int hotelUnlock = 0;
    std::string description;

    void Check(const ContentNode& at) const { Read<BoosterType>(at.At("boosterType")); }
};
BOOST_DESCRIBE_STRUCT(BoosterData, (), (boosterType, levelUnlock, hotelUnlock, description))

}  // namespace velmora
