#include "engine/async/Wait.h"

#include "engine/async/Routine.h"
#include "engine/core/Time.h"

namespace velmora {

bool Wait::Begin(Routine& routine) {
    if (!routine.HasEnded() && IsOverAtOnce()) return false;
    routine.WaitFor(*this);
    return true;
}

bool Seconds::IsOver() {
    // Sixty frames of 1/60 s must make a second despite rounding.
    constexpr double kSlack = 1e-4;
    left -= FrameTime();
    return left <= kSlack;
}

float Seconds::FrameTime() const {
    return Time::Delta();
}

float RealSeconds::FrameTime() const {
    return Time::UnscaledDelta();
}

}  // namespace velmora
