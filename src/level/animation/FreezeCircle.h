#pragma once

#include "level/timers/TimeCircle.h"

namespace velmora {

/// The ring of a guest who is warming up. Its colour tells whether the fire burns.
class FreezeCircle : public TimeCircle {
public:
    void SetColor(Color clr);

private:
    BOOST_DESCRIBE_CLASS(FreezeCircle, (TimeCircle), (), (), ())
};

}  // namespace velmora
