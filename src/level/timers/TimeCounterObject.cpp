/*
 * Ties a component's counter to its virtual hooks, so that a subclass reacts to steps, the end and
 * a stop by overriding them. Initialized prepares the count, and Run starts it.
 */
#include "level/timers/TimeCounterObject.h"

namespace velmora {

void TimeCounterObject::Initialized(float duration, std::string tag, CountDirection direction) {
    timeCounter.Reset();
    timeCounter.SetTime(duration)
        .SetTaggedObject(&Object())
        .SetTag(std::move(tag))
        .SetDirection(direction)
        .OnComplete([this] { OnComplete(); })
        .OnSuspend([this](float remain) { OnSuspend(remain); })
        .OnStepCallBack([this](float value, float percent) { StepCallBack(value, percent); });
}

void TimeCounterObject::SetInstantDone() {
    // Reset drops the complete callback, so the hook is called directly.
    timeCounter.Reset();
    OnComplete();
}

}  // namespace velmora
