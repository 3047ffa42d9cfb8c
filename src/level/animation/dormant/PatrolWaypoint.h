#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// How likely a stroller is to stop here, and for how many seconds.
class PatrolWaypoint : public Component {
public:
    float StopProbability = 0.5f;
    float StopDuration = 3;
    float StopDurationVariation = 2;

    BOOST_DESCRIBE_CLASS(PatrolWaypoint, (Component), (StopProbability, StopDuration, StopDurationVariation), (), ())
};

}  // namespace velmora
