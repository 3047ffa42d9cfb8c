/*
 * Starts a component's routines under its ownership and turns its switches into hook calls: Create
 * runs once, and from then on UpdateLive compares the wanted state with the last one and calls a
 * hook only on a change.
 */
#include "engine/scene/Component.h"

#include "engine/core/Application.h"
#include "engine/core/Failure.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateLive();
}

RoutineHandle Component::StartRoutine(Task task, std::string tag) {
    return Routines::Run(std::move(task), {.owner = this, .tag = std::move(tag)});
}

RoutineHandle Component::StartOnObject(Task task) {
    return Routines::Run(std::move(task), {.kind = RoutineKind::OnObject, .owner = this, .boundTo = object});
}

RoutineHandle Component::StartTask(Task task) {
    return Routines::Run(std::move(task), {.kind = RoutineKind::Plain, .owner = this});
}

void Component::StopObjectRoutines() {
    Routines::KillOwnedBy(this, RoutineKind::OnObject);
}

void Component::Create() {
    if (IsGone() || std::exchange(created, true)) return;
    Isolated([this] { OnCreate(); });
}

void Component::UpdateLive() {
    const bool wanted = created && enabled && object->IsActive();
    // The new state is stored before the hook runs, so a hook that flips a switch comes back here
    // with the right state to compare.
    if (std::exchange(live, wanted) == wanted) return;
    if (live) AppState<Hooks>().Enlist(*this);
    Isolated([this] { live ? OnEnable() : OnDisable(); });
}

}  // namespace velmora
