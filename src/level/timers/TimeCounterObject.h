#pragma once

#include "engine/scene/Component.h"
#include "level/timers/TimeCounter.h"

namespace velmora {

/// Base of a component that owns one counter, which counts each frame for as long as its object is active.
class TimeCounterObject : public Component {
public:
    using CountDirection = TimeCounter::CountDirection;
    static constexpr const char* kTag = "time_counter";

    void Initialized(float duration, std::string tag, CountDirection direction);

    virtual void Run() { timeCounter.Start(); }
    virtual void Pause(bool isPause) { timeCounter.Pause(isPause); }
    /// Drops the count and completes now.
    virtual void SetInstantDone();
    void Stop() { timeCounter.Stop(true); }

    bool IsRunning() const { return timeCounter.IsRunning(); }
    bool IsTimeOver() const { return timeCounter.IsTimeOver(); }
    float GetTotalTime() const { return timeCounter.GetTotalTime(); }

    TimeCounter timeCounter;

protected:
    virtual void StepCallBack(float /*value*/, float /*percent*/) {}
    virtual void OnComplete() {}
    virtual void OnSuspend(float /*remain*/) {}

private:
    BOOST_DESCRIBE_CLASS(TimeCounterObject, (Component), (), (), ())
};

}  // namespace velmora
