#pragma once

#include <boost/describe.hpp>

namespace velmora {

BOOST_DEFINE_ENUM_CLASS(MissionType, Coin, CheckIn, Like, Happy, CheckInRightKey)

/// Why a level was lost: one of the three side conditions, or the mission.
BOOST_DEFINE_ENUM_CLASS(MissionFailType, missOrder, missKey, throwTrash, coin, like, checkIn, happy, checkinRightKey,
                        none)

}  // namespace velmora
