/*
 * Owns the started routines and advances them frame by frame. Run adds a routine and takes it to
 * its first wait, and Step later resumes those whose waits are over. Pausing and killing only
 * change a routine's state; Step is what takes killed ones off the list and frees them.
 */
#include "engine/async/Routines.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace velmora {
namespace {

Task RunAndCount(Task task, int* running, std::exception_ptr* failure) {
    try {
        co_await task;
    } catch (...) {
        *failure = std::current_exception();
    }
    // Reached after a failure too, since the catch keeps the exception from leaving; otherwise
    // WhenAll would wait for ever.
    --*running;
}

}  // namespace

RoutineHandle Routines::Run(Task task, RoutineOptions options) {
    auto made = std::make_unique<Routine>(std::move(task), std::move(options));
    if (made->HasEnded()) return {};
    // Resume may start further routines and so reallocate the list. The plain pointer stays good,
    // as the Routine itself does not move.
    Routine* routine = AppState<Routines>().routines.emplace_back(std::move(made)).get();
    routine->Resume();
    return RoutineHandle(routine);
}

void Routines::PauseAll() {
    for (Routine* routine : Scheduled()) routine->paused = true;
}

void Routines::ResumeAll() {
    for (Routine* routine : Scheduled()) routine->paused = false;
}

void Routines::KillAll() {
    for (Routine* routine : Scheduled()) routine->Kill();
}

void Routines::Pause(std::string_view tag) {
    for (Routine* routine : Scheduled(tag)) routine->paused = true;
}

void Routines::Resume(std::string_view tag) {
    for (Routine* routine : Scheduled(tag)) routine->paused = false;
}

void Routines::Kill(std::string_view tag) {
    for (Routine* routine : Scheduled(tag)) routine->Kill();
}

void Routines::KillOwnedBy(const Tracked* owner, RoutineKind kind) {
    const Lifeline life(owner);
    for (const auto& routine : AppState<Routines>().routines) {
        // The kind must match as well, so an owner's routines of other kinds run on.
        if (routine->kind == kind && routine->owner == life) routine->Kill();
    }
}

void Routines::Step() {
    const int64_t frame = Time::FrameCount();
    // Routines started during the loop are appended and may move the list, hence the index. With
    // the count taken beforehand, they are not stepped until the next call.
    for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Step(frame);

    // Freeing a coroutine runs the destructors of its locals, so the list is put in order first.
    std::vector<std::unique_ptr<Routine>> ended;
    for (auto& routine : routines) {
        if (routine->IsGone()) ended.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
}

// Destroying a routine may start new ones through the destructors of its locals, so the list is
// swapped out and emptied until nothing is added.
void Routines::DropAll() {
    while (!routines.empty()) std::exchange(routines, {});
}

std::vector<Routine*> Routines::Scheduled(std::optional<std::string_view> tag) {
    std::vector<Routine*> found;
    for (const auto& routine : AppState<Routines>().routines) {
        // No tag matches all scheduled routines, while an empty tag matches only those without
        // one.
        if (routine->kind == RoutineKind::Scheduled && (!tag || routine->tag == *tag)) found.push_back(routine.get());
    }
    return found;
}

Task WhenAll(std::vector<Task> tasks) {
    const Tracked scope;  // Takes the tasks along if the awaiting routine is ended first.
    // Holds the full count before the first task starts, since a task that never waits lowers it
    // inside the loop. If all finish there, or the list is empty, Until does not wait.
    int running = static_cast<int>(tasks.size());
    std::exception_ptr failure;
    for (Task& task : tasks) {
        Routines::Run(RunAndCount(std::move(task), &running, &failure), {.kind = RoutineKind::Plain, .owner = &scope});
    }
    co_await Until([&] { return running == 0; });
    // Thrown only after all have ended; if several failed, the last failure is the one kept.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace velmora
