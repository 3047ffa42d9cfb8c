#pragma once

#include "engine/input/Pointer.h"

namespace velmora {

enum class Gesture { Press, Drag, Wheel };

/// Base of everything below a canvas that answers touches. Each gesture goes to the nearest live control that handles
/// it, on or above the object that was hit.
class Control : public Component {
public:
    virtual bool Handles(Gesture gesture) const = 0;
    /// Whether a press would be taken now. One that is not taken still goes no further.
    virtual bool AnswersPress() const { return false; }

    virtual void OnPress() {}
    /// The pressing finger has moved, and is or is not on the control.
    virtual void OnPressMove(bool /*isOver*/) {}
    /// Ends every press, however it ends, unless the control was destroyed.
    virtual void OnRelease() {}
    /// After the release, if the finger was lifted on the control.
    virtual void OnClick() {}

    /// A finger is down that may go on to drag.
    virtual void OnDragPrepare(const Pointer&) {}
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    /// Ends every drag that began, however it ends, unless the control was destroyed.
    virtual void OnDragEnd(const Pointer&) {}

    virtual void OnWheel(const WheelTurn&) {}

    /// Its own rectangle is hit, whether or not anything is drawn there.
    bool touchable = true;

private:
    BOOST_DESCRIBE_CLASS(Control, (Component), (touchable), (), ())
};

}  // namespace velmora
