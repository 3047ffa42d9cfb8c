#pragma once

#include "data/hotel/MissionType.h"

namespace velmora {

/// What a level has counted.
struct LevelResults {
    int _totalCoinEarn = 0;
    int _totalKey = 0;
    int _totalRightKey = 0;
    int _totalLike = 0;
    int _totalHappy = 0;

    /// The count that a mission of this type goes by.
    int ValueOf(MissionType mission) const;
};

/// How a level is lost that falls short of this mission.
MissionFailType FailTypeOf(MissionType mission);

}  // namespace velmora
