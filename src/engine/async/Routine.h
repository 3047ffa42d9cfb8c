#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"

namespace velmora {

class SceneObject;
class Wait;

enum class RoutineKind {
    Scheduled,  ///< Paused, resumed and killed with all the others.
    OnObject,   ///< Stopped by its component.
    Plain,      ///< Left alone.
};

struct RoutineOptions {
    RoutineKind kind = RoutineKind::Scheduled;
    /// The routine ends when this is gone.
    const Tracked* owner = nullptr;
    /// The routine ends when this is deactivated, and does not start while it is inactive.
    SceneObject* boundTo = nullptr;
    std::string tag;
};

/// A started task, with the tasks that it awaits in turn.
class Routine : public Tracked {
public:
    Routine(Task task, RoutineOptions options);

    /// Runs on to the next wait.
    void Resume();
    /// Resumes if the present wait is over.
    void Step(int64_t frame);
    void WaitFor(Wait& next);

    /// From inside, the routine runs on to its next `co_await` and stops there.
    void Kill() { Expire(); }
    bool HasEnded() const;

    const RoutineKind kind;
    const std::string tag;
    const Lifeline owner;
    bool paused = false;

private:
    friend class TaskFrame;

    Task task;
    TaskFrame* innermost;
    Wait* wait = nullptr;
    int64_t waitingSince = 0;
    bool isBound;
    Ref<SceneObject> boundTo;
    uint32_t boundActivation;
};

/// Controls one routine. Harmless when it is empty or the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Routine* routine) : routine(routine) {}

    /// Also true while paused.
    bool IsRunning() const { return routine && !routine->HasEnded(); }
    void Kill() const {
        if (routine) routine->Kill();
    }
    void SetPaused(bool paused) const {
        if (routine) routine->paused = paused;
    }

private:
    Ref<Routine> routine;
};

}  // namespace velmora
