#pragma once

#include <functional>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Action.h"

namespace velmora {

/// Counts a duration down or up as a routine of the scheduler, and calls back on each step, at its end and when it is
/// stopped early. A callback may set it up and start it anew. The count ends silently with the counter, and when its
/// tagged object is deactivated.
class TimeCounter : public Tracked {
public:
    /// `PerMilliSecond` is one step a frame.
    enum class CountType { PerSecond, PerMilliSecond };
    enum class CountDirection { MaxToMin = -1, MinToMax = 1 };
    using StepCallback = std::function<void(float value, float percent)>;
    using SuspendCallback = std::function<void(float remain)>;

    TimeCounter& SetTime(float duration);
    TimeCounter& SetDirection(CountDirection direction);
    TimeCounter& SetCountType(CountType type);
    TimeCounter& OnStepCallBack(StepCallback callback);
    TimeCounter& OnComplete(Action callback);
    TimeCounter& OnSuspend(SuspendCallback callback);
    TimeCounter& SetTag(std::string tag);
    TimeCounter& SetTaggedObject(SceneObject* object);

    /// Replaces a count that is still running.
    TimeCounter& Start();
    /// With `isCallback` it reports to the suspend callback, even when nothing was running.
    void Stop(bool isCallback);
    void Pause(bool isPause) { _handle.SetPaused(isPause); }
    void AddTime(float value) { counter += value; }
    /// Ends a running count silently. Keeps the suspend callback, the tagged object and the direction.
    void Reset();

    bool IsTimeOver() const { return counter <= 0; }
    /// Also while paused; no longer inside the complete callback.
    bool IsRunning() const { return _handle.IsRunning(); }
    float GetTotalTime() const { return totalTime; }
    CountDirection GetCountDirection() const { return _countDirection; }

    float totalTime = 0;
    /// The time left when counting down, the time gone when counting up.
    float counter = 0;

private:
    Task Count();

    CountType _countType = CountType::PerMilliSecond;
    Action _onComplete;
    StepCallback _onStepComplete;
    SuspendCallback _onSuspend;
    RoutineHandle _handle;
    std::string _tag;
    Ref<SceneObject> _taggedObject;
    CountDirection _countDirection = CountDirection::MaxToMin;
    /// Tells a count that a callback has stopped or replaced it.
    unsigned generation = 0;
};

}  // namespace velmora
