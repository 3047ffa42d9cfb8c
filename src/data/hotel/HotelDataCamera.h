#pragma once

#include <boost/describe.hpp>

namespace velmora {

/// How far the camera may go in one hotel, in world units.
struct HotelDataCamera {
    /// The whole hotel, as the lobby shows it.
    float boundTop = 0, boundBot = 0, boundLeft = 0, boundRight = 0;
    /// The playing area, as a level shows it.
    float boundInsideTop = 0, boundInsideBottom = 0, boundInsideLeft = 0, boundInsideRight = 0;
    /// The share of the widest view at which the lobby rests.
    float scaleOutPercent = 0.8f;
};
BOOST_DESCRIBE_STRUCT(HotelDataCamera, (),
                      (boundTop, boundBot, boundLeft, boundRight, boundInsideTop, boundInsideBottom, boundInsideLeft,
                       boundInsideRight, scaleOutPercent))

}  // namespace velmora
