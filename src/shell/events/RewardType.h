#pragma once

#include <boost/describe.hpp>

namespace velmora {

/// Everything that the player can be given or can spend.
BOOST_DEFINE_ENUM_CLASS(RewardType, COIN, DIAMOND, SPEED_BOOSTER, WORK_BOOSTER, X2_COIN_BOOSTER, MAGIC_WANT_HELPER,
                        DISCO_HELPER, INFINITY_HEART, INFINITY_SPEEDBOOST, INFINITY_WORKBOOST, INFINITY_X2COINBOOST,
                        TOKEN_SPEED_BOOSTER, TOKEN_WORK_BOOSTER, TOKEN_2XINCOME_BOOSTER, TOKEN_DISCO, TOKEN_MAGIC_WANT)

}  // namespace velmora
