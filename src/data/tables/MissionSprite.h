#pragma once

#include <boost/describe.hpp>

#include "engine/assets/Sprite.h"

namespace velmora {

/// The icons of the missions and of the side conditions.
struct MissionSprite {
    Sprite missionCheckIn, missionHappy, missionLike, missionCoin, missionCheckInRightKey;
    Sprite smKey, smTrash, smOrder;
};
BOOST_DESCRIBE_STRUCT(MissionSprite, (),
                      (missionCheckIn, missionHappy, missionLike, missionCoin, smKey, smTrash, smOrder,
                       missionCheckInRightKey))

}  // namespace velmora
