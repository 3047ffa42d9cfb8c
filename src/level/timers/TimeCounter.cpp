/*
 * Counts time with a coroutine: the chained setters store what a count needs, Start hands Count to
 * the scheduler, and Count moves counter and calls back until the duration is used up. Stop and
 * Start share a generation number with Count, which lets a callback end or replace the count that
 * is calling it.
 */
#include "level/timers/TimeCounter.h"

#include "engine/async/Routines.h"
#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

TimeCounter& TimeCounter::SetTime(float duration) {
    totalTime = duration;
    return *this;
}

TimeCounter& TimeCounter::SetDirection(CountDirection direction) {
    _countDirection = direction;
    return *this;
}

TimeCounter& TimeCounter::SetCountType(CountType type) {
    _countType = type;
    return *this;
}

TimeCounter& TimeCounter::OnStepCallBack(StepCallback callback) {
    _onStepComplete = std::move(callback);
    return *this;
}

TimeCounter& TimeCounter::OnComplete(Action callback) {
    _onComplete = std::move(callback);
    return *this;
}

TimeCounter& TimeCounter::OnSuspend(SuspendCallback callback) {
    _onSuspend = std::move(callback);
    return *this;
}

TimeCounter& TimeCounter::SetTag(std::string tag) {
    _tag = std::move(tag);
    return *this;
}

TimeCounter& TimeCounter::SetTaggedObject(SceneObject* object) {
    _taggedObject = object;
    return *this;
}

TimeCounter& TimeCounter::Start() {
    // Ends the previous count without its suspend callback. It also raises generation, so the
    // number is read only after this line.
    Stop(false);
    const unsigned started = generation;
    const RoutineHandle handle = Routines::Run(Count(), {.owner = this, .boundTo = _taggedObject, .tag = _tag});
    // A count of no length has completed by now, and its callback may have started the next.
    if (generation == started) _handle = handle;
    return *this;
}

void TimeCounter::Stop(bool isCallback) {
    ++generation;
    _handle.Kill();
    // The suspend callback gets the counter as the count left it, and the copy lets it set another
    // callback while it runs.
    if (const SuspendCallback suspend = isCallback ? _onSuspend : nullptr) suspend(counter);
}

void TimeCounter::Reset() {
    Stop(false);
    totalTime = counter = 0;
    _onComplete = nullptr;
    _onStepComplete = nullptr;
    _countType = CountType::PerMilliSecond;
    _tag.clear();
}

// Callbacks are called through copies, as they may replace themselves.
Task TimeCounter::Count() {
    const unsigned started = generation;
    const bool isDown = _countDirection == CountDirection::MaxToMin;
    // A zero duration skips the loop either way and goes straight to the complete callback.
    counter = isDown ? totalTime : 0;
    while (isDown ? counter > 0 : counter < totalTime) {
        float step = 1;
        if (_countType == CountType::PerSecond) {
            co_await Seconds(step);
        } else {
            co_await NextFrame();
            step = Time::Delta();
        }
        counter += isDown ? -step : step;
        // A count down from 10 whose counter has reached 7 reports 7 and 0.7. The last step of a
        // frame count can overshoot, giving a value slightly below zero or above the total.
        if (const StepCallback onStep = _onStepComplete) onStep(counter, counter / totalTime);
        if (generation != started || !_handle.IsRunning()) co_return;
    }
    // Cleared before the callback, so that a count started in there keeps its own handle.
    _handle = {};
    if (const Action onComplete = _onComplete) onComplete();
}

}  // namespace velmora
