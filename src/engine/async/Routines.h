#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Wait.h"

namespace velmora {

/// The routine scheduler. Components start their routines through their own `Start…` methods.
class Routines {
public:
    /// Runs the task up to its first wait before returning.
    static RoutineHandle Run(Task task, RoutineOptions options = {});

    /// These reach the scheduled routines that exist at this moment; one started after a pause runs.
    static void PauseAll();
    static void ResumeAll();
    static void KillAll();
    static void Pause(std::string_view tag);
    static void Resume(std::string_view tag);
    static void Kill(std::string_view tag);

    static void KillOwnedBy(const Tracked* owner, RoutineKind kind);

private:
    friend class Application;

    void Step();
    void DropAll();

    /// All scheduled routines, or those with the tag.
    static std::vector<Routine*> Scheduled(std::optional<std::string_view> tag = {});

    std::vector<std::unique_ptr<Routine>> routines;
};

/// Runs the tasks side by side and ends when all have ended.
Task WhenAll(std::vector<Task> tasks);

}  // namespace velmora
