#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/input/Control.h"

namespace velmora {

/// One thing that the player did. Places are screen points.
struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel, BackDown, BackUp, SpaceDown };

    Kind kind;
    Vec2 position{0};
    /// Tells apart the fingers that are down together.
    int finger = 0;
    Vec2 notches{0};
};

/// How touches get through to the world.
struct TouchSwitches {
    /// Off: the world hears nothing. The interface still does.
    bool detectsTouches = true;
    /// Off: the interface shields nothing, so a touch reaches both it and the world behind it.
    bool detectsInterface = true;
    /// On: `TouchStarted` is raised for shielded touches too.
    bool uiCompatibility = false;
};

/// The one way in for what the player does. Events wait in a queue until the next frame begins, and then go to the
/// controls and to the world. The time scale has no bearing on it.
class Input {
public:
    static void Push(const InputEvent& event);

    /// These are true for the whole of the frame in which it happened.
    static bool BackPressed() { return State().thisFrame.backDown; }
    static bool BackReleased() { return State().thisFrame.backUp; }
    static bool SpacePressed() { return State().thisFrame.spaceDown; }
    static bool TouchBegan() { return State().thisFrame.down; }
    static bool TouchEnded() { return State().thisFrame.up; }

    /// The fingers that are down, oldest first.
    static std::vector<Pointer> Pointers();

    /// Every finger, wherever it is. One that is cancelled does not go up.
    static Event<const Pointer&>& AnyDown() { return State().anyDown; }
    static Event<const Pointer&>& AnyUp() { return State().anyUp; }

    /// What gets through to the world.
    static Event<const Pointer&>& TouchStarted() { return State().touchStarted; }
    static Event<const Pointer&>& TouchMoved() { return State().touchMoved; }
    static Event<const WheelTurn&>& WheelTurned() { return State().wheelTurned; }
    static TouchSwitches& Switches() { return State().switches; }

    /// Ends every touch without a click, and forgets the queue.
    static void CancelAll();

private:
    friend class Application;

    /// A control's hold on a finger, which lapses when the control is disabled, deactivated or destroyed.
    struct Capture {
        Capture() = default;
        explicit Capture(Control* taker);
        Control* Holder() const;

        Ref<Control> control;
        uint32_t activation = 0;
    };

    struct Touch {
        Pointer pointer;
        Capture press;
        Capture drag;
    };
    /// Shared, so that a touch outlasts a handler that cancels it.
    using TouchPtr = std::shared_ptr<Touch>;

    static Input& State() { return AppState<Input>(); }

    void Dispatch();
    void Handle(const InputEvent& event);
    void Begin(const InputEvent& event);
    void Slide(Touch& touch, Vec2 position);
    void End(const TouchPtr& touch, bool lifted);
    void Turn(const WheelTurn& turn) const;
    static void Review(Touch& touch);
    static void EndPress(Touch& touch);
    static void EndDrag(Touch& touch);
    /// Takes a control for a new finger, unless another finger has it.
    Capture Claim(Control* control) const;

    std::vector<InputEvent> queue;
    std::vector<TouchPtr> touches;
    struct {
        bool backDown = false, backUp = false, spaceDown = false, down = false, up = false;
    } thisFrame;
    TouchSwitches switches;
    Event<const Pointer&> anyDown, anyUp, touchStarted, touchMoved;
    Event<const WheelTurn&> wheelTurned;
};

}  // namespace velmora
