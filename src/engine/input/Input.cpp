/*
 * Turns queued input events into touches and passes them to controls and to the world's listeners.
 * `Dispatch` handles the queue in order, then reviews the touches still down, so lapsed holds are
 * let go even in a frame without events. A finger takes its press and drag controls once, in
 * `Begin`, and keeps them as captures. Handlers may cancel touches at any point, which is why
 * loops run over copies and a capture is emptied before its control is told.
 */
#include "engine/input/Input.h"

#include "engine/core/Failure.h"
#include "engine/core/Screen.h"
#include "engine/input/TouchMap.h"

namespace velmora {
namespace {

/// In canvas pixels.
constexpr float kDragThreshold = 12;

}  // namespace

Input::Capture::Capture(Control* taker) : control(taker), activation(taker ? taker->Object().Activation() : 0) {}

// A control can be live again after its object was switched off and on. The number tells the two
// apart: a hold taken at activation 3 gives null at 4.
Control* Input::Capture::Holder() const {
    return control && control->IsLive() && control->Object().Activation() == activation ? control.Get() : nullptr;
}

void Input::Push(const InputEvent& event) {
    // What arrives in the background is dropped, not kept for the return.
    if (!Application::Current().IsInBackground()) State().queue.push_back(event);
}

std::vector<Pointer> Input::Pointers() {
    std::vector<Pointer> pointers;
    for (const TouchPtr& touch : State().touches) pointers.push_back(touch->pointer);
    return pointers;
}

void Input::CancelAll() {
    Input& input = State();
    input.queue.clear();
    // `End` erases from `touches`, so the loop needs its own copy.
    for (const TouchPtr& touch : std::vector(input.touches)) Isolated([&] { input.End(touch, false); });
}

void Input::Dispatch() {
    // Cleared before the early return, or last frame's flags would linger while nothing is down.
    thisFrame = {};
    if (queue.empty() && touches.empty()) return;
    // The queue is taken out whole, so what a handler pushes now waits for the next frame.
    for (const InputEvent& event : std::exchange(queue, {})) Isolated([&] { Handle(event); });
    for (const TouchPtr& touch : std::vector(touches)) Isolated([&] { Review(*touch); });
}

void Input::Handle(const InputEvent& event) {
    using enum InputEvent::Kind;
    const auto found = std::ranges::find(touches, event.finger, [](const TouchPtr& each) { return each->pointer.id; });
    const TouchPtr touch = found == touches.end() ? nullptr : *found;
    switch (event.kind) {
        case Down:
            if (touch) End(touch, false);
            return Begin(event);
        case Move:
            if (touch) Slide(*touch, event.position);
            return;
        case Up:
            // The final position goes in first, so that the click test in `End` uses it.
            if (touch) Slide(*touch, event.position);
            [[fallthrough]];
        case Cancel:
            if (touch) End(touch, event.kind == Up);
            return;
        case Wheel:
            return Turn({event.position, event.notches});
        case BackDown:
            thisFrame.backDown = true;
            return;
        case BackUp:
            thisFrame.backUp = true;
            return;
        case SpaceDown:
            thisFrame.spaceDown = true;
            return;
    }
}

Input::Capture Input::Claim(Control* control) const {
    // Compares the stored controls, not `Holder()`, so a lapsed hold still blocks a claim until it
    // is emptied.
    const bool taken = std::ranges::any_of(touches, [&](const TouchPtr& other) {
        return other->press.control == control || other->drag.control == control;
    });
    return Capture(taken ? nullptr : control);
}

void Input::Begin(const InputEvent& event) {
    const Vec2 at = event.position;
    const TouchHit hit = TouchMap().At(at);
    const Pointer pointer{event.finger, at, at, at, false, hit.shielded, hit.shielded ? hit.surface : hit.picked};
    // Both claims come before the touch is listed, so one control can take the press and the drag
    // of the same finger.
    const auto touch = std::make_shared<Touch>(Touch{pointer, Claim(hit.Tapped()), Claim(hit.Handler(Gesture::Drag))});
    touches.push_back(touch);
    thisFrame.down = true;

    if (Control* control = touch->drag.Holder()) control->OnDragPrepare(pointer);
    if (Control* control = touch->press.Holder()) control->OnPress();
    if (switches.detectsTouches && (!pointer.shielded || switches.uiCompatibility)) touchStarted.Raise(pointer);
    anyDown.Raise(pointer);
}

void Input::Slide(Touch& touch, Vec2 position) {
    Pointer& pointer = touch.pointer;
    if (position == pointer.position) return;
    pointer.previous = std::exchange(pointer.position, position);

    // At a canvas scale of 2 the finger must be more than 24 screen points from its start. Coming
    // back does not reset `dragged`.
    if (!pointer.dragged && glm::distance(position, pointer.start) > kDragThreshold * Screen::CanvasScale()) {
        pointer.dragged = true;
        if (Control* control = touch.drag.Holder()) {
            // The drag takes over from the press, which is released and can no longer click.
            EndPress(touch);
            control->OnDragBegin(pointer);
        } else {
            // Without this, `EndDrag` could report the end of a drag that never began.
            touch.drag = {};
        }
    }
    if (Control* control = touch.drag.Holder(); control && pointer.dragged) control->OnDrag(pointer);
    if (switches.detectsTouches && !pointer.shielded) touchMoved.Raise(pointer);
}

void Input::End(const TouchPtr& touch, bool lifted) {
    // Erasing first makes a nested or repeated `End` of the same touch do nothing.
    if (std::erase(touches, touch) == 0) return;
    const Ref<Control> pressed = touch->press.Holder();
    // Worked out before `EndPress` empties the hold.
    const bool clicked = lifted && pressed && TouchMap().At(touch->pointer.position).Tapped() == pressed;
    EndPress(*touch);
    EndDrag(*touch);
    if (!lifted) return;
    thisFrame.up = true;
    // `pressed` is tested again because the release and drag-end handlers have run since and may
    // have destroyed the control.
    if (clicked && pressed) pressed->OnClick();
    anyUp.Raise(touch->pointer);
}

void Input::Turn(const WheelTurn& turn) const {
    const TouchHit hit = TouchMap().At(turn.position);
    if (Control* control = hit.Handler(Gesture::Wheel)) return control->OnWheel(turn);
    if (switches.detectsTouches && !hit.shielded) wheelTurned.Raise(turn);
}

void Input::Review(Touch& touch) {
    if (!touch.drag.Holder()) EndDrag(touch);
    Control* pressed = touch.press.Holder();
    if (!pressed || !pressed->AnswersPress()) return EndPress(touch);
    // Told once a frame, not once an event, with whether the finger is still over the control.
    if (touch.pointer.dragged) pressed->OnPressMove(TouchMap().At(touch.pointer.position).Tapped() == pressed);
}

void Input::EndPress(Touch& touch) {
    // Goes by the stored control, not `Holder()`, so one that was disabled in the meantime still
    // hears of its release.
    if (Control* control = std::exchange(touch.press, {}).control) control->OnRelease();
}

void Input::EndDrag(Touch& touch) {
    Control* control = std::exchange(touch.drag, {}).control;
    // A drag that got no further than `OnDragPrepare` has no end to report.
    if (control && touch.pointer.dragged) control->OnDragEnd(touch.pointer);
}

}  // namespace velmora
