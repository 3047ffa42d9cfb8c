#pragma once

#include "data/hotel/MissionType.h"

namespace velmora {

/// What a level has counted.
struct LevelResults {
    int coinEarn = 0;
    int key = 0;
    int rightKey = 0;
    int like = 0;
    int happy = 0;

    /// The count that a mission of this type goes by.
    int ValueOf(MissionType mission) const;
};

/// How a level is lost that falls short of this mission.
MissionFailType FailTypeOf(MissionType mission);

}  // namespace velmora
