/*
 * Drives a chain of nested coroutines as one routine. Step asks the present wait and, once it is
 * over, Resume continues the innermost frame; Enter and Leave move innermost as tasks are awaited
 * and finish. HasEnded is checked at each of these transfers, so an ended routine hands control to
 * no further frame.
 */
#include "engine/async/Routine.h"

#include "engine/async/Wait.h"
#include "engine/core/Failure.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

Routine::Routine(Task started, RoutineOptions options)
    : kind(options.kind),
      tag(std::move(options.tag)),
      owner(options.owner),
      task(std::move(started)),
      innermost(&task.Frame()),
      isBound(options.boundTo != nullptr),
      boundTo(options.boundTo),
      boundActivation(isBound ? options.boundTo->Activation() : 0) {
    // Inner frames copy this pointer from their awaiter in Enter, so the outermost must have it
    // before the first resume. The Routine must then stay at its address.
    innermost->routine = this;
}

void Routine::Resume() {
    wait = nullptr;
    innermost->handle.resume();
    const TaskFrame& outermost = task.Frame();
    if (outermost.handle.done()) Kill();
    // A routine that was ended from inside stops at an inner frame, whose failure nobody else would see.
    if (innermost->failure) Isolated([&] { std::rethrow_exception(innermost->failure); });
}

void Routine::Step(int64_t frame) {
    if (HasEnded()) return Kill();
    // A paused routine does not ask its wait, so Seconds does not count down meanwhile. A wait
    // begun in this frame is first asked in a later one.
    if (paused || waitingSince == frame) return;
    bool over = false;
    bool answered = false;
    Isolated([&] {
        over = wait->IsOver();
        answered = true;
    });
    if (!answered) return Kill();
    // Asked again because the condition itself may have ended the routine.
    if (over && !HasEnded()) Resume();
}

void Routine::WaitFor(Wait& next) {
    wait = &next;
    waitingSince = Time::FrameCount();
}

bool Routine::HasEnded() const {
    if (IsGone() || owner.IsCut()) return true;
    // Without isBound, an object that is gone would look like none at all. Comparing activations
    // also ends a routine whose object was switched off and on again between two checks.
    if (isBound && !(boundTo && boundTo->IsActive() && boundTo->Activation() == boundActivation)) return true;
    for (const TaskFrame* frame = innermost; frame; frame = frame->caller) {
        if (frame->self.IsCut()) return true;
    }
    return false;
}

std::coroutine_handle<> TaskFrame::Enter(TaskFrame& awaiting) {
    caller = &awaiting;
    routine = awaiting.routine;
    // Comes before HasEnded, which walks outwards from innermost and so includes this frame's own
    // object.
    routine->innermost = this;
    return routine->HasEnded() ? std::noop_coroutine() : handle;
}

std::coroutine_handle<> TaskFrame::Leave() {
    self = {};  // A task may destroy its own object as its last act.
    if (!caller || routine->HasEnded()) return std::noop_coroutine();
    routine->innermost = caller;
    return caller->handle;
}

}  // namespace velmora
