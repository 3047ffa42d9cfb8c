#pragma once

#include <boost/describe.hpp>

#include "engine/assets/Sprite.h"

namespace velmora {

/// The patience bubble's background and countdown in each mood.
struct GuestTimerSprite {
    Sprite happyBg, happyCountDown;
    Sprite sadBg, sadCountDown;
    Sprite angryBg, angryCountDown;
    Sprite warningBg, warningCountDown;
};
BOOST_DESCRIBE_STRUCT(GuestTimerSprite, (),
                      (happyBg, happyCountDown, sadBg, sadCountDown, angryBg, angryCountDown, warningBg,
                       warningCountDown))

}  // namespace velmora
