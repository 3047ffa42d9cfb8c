#pragma once

#include <boost/describe.hpp>
#include <cstdint>

#include "engine/async/Routines.h"
#include "engine/core/Action.h"
#include "engine/core/Ref.h"

namespace velmora {

class SceneObject;

/// The passes of a frame that call a hook on every live component.
enum class Pass : uint8_t { FixedStep, Frame, LateFrame };

/// A piece of behaviour or appearance on a `SceneObject`. The fields that it lists with `BOOST_DESCRIBE_CLASS` are
/// set from content before its first hook runs.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }

    /// Its own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active.
    bool IsLive() const { return live; }

    /// Three ways to start a task. Each runs it up to its first wait, and each ends it when this component is
    /// destroyed. On the scheduler: paused, resumed and killed by tag or with all the others.
    RoutineHandle StartRoutine(Task task, std::string tag = {});
    /// On the object: ends when that is deactivated; the scheduler's pause does not reach it.
    RoutineHandle StartOnObject(Task task);
    /// Plain: nothing else ends or pauses it.
    RoutineHandle StartTask(Task task);

    /// Ends what `StartOnObject` started.
    void StopObjectRoutines();

protected:
    /// Once, active or not, when the whole scene or template has been built. Parents come before their children.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which it is live.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Hooks;
    friend class SceneObject;

    // A component that does not override one of these drops out of that pass, so an override must not call them.
    virtual void OnFixedStep() { wantedPasses &= ~Bit(Pass::FixedStep); }
    virtual void OnFrame() { wantedPasses &= ~Bit(Pass::Frame); }
    virtual void OnLateFrame() { wantedPasses &= ~Bit(Pass::LateFrame); }

    static constexpr unsigned Bit(Pass pass) { return 1u << static_cast<unsigned>(pass); }

    void Create();
    /// Calls `OnEnable` or `OnDisable` if the switches have changed.
    void UpdateLive();

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    unsigned wantedPasses = ~0u;
    unsigned listedPasses = 0;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), (enabled))
};

}  // namespace velmora
