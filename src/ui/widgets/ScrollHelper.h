#pragma once

#include "engine/input/Control.h"

namespace velmora {

/// Passes the drags and wheel turns that land on its object to the scroll view on or above it.
class ScrollHelper : public Control {
public:
    bool Handles(Gesture gesture) const override { return gesture != Gesture::Press && scrollRect; }
    void OnDragPrepare(const Pointer& pointer) override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    void OnWheel(const WheelTurn& turn) override;

    bool isDrag = false;
    /// The wheel has been turned over it at some time.
    bool isSroll = false;

private:
    void OnCreate() override;

    Ref<Control> scrollRect;

    BOOST_DESCRIBE_CLASS(ScrollHelper, (Control), (), (), ())
};

}  // namespace velmora
