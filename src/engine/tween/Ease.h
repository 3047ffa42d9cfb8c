#pragma once

#include <boost/describe/enum.hpp>

namespace velmora {

// clang-format off
/// The standard easing curves. After `Linear`, each family has its in, out and in-out form, in that order.
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce)
// clang-format on

/// How far along a motion is at the share `t` of its time. Exactly 0 up to its start and exactly 1 from its end.
float Evaluate(Ease ease, float t);

}  // namespace velmora
