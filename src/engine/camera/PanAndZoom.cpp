/*
 * Turns touches and wheel turns into calls of Steer, which sets the controller's size and position
 * and marks it as steered. Touch events move the camera at once, while the wheel merely sets a
 * goal. OnFrame does what goes on over time: it notices lifted fingers, lets a finished drag glide
 * on and eases the size towards the wheel's goal.
 */
#include "engine/camera/PanAndZoom.h"

#include "engine/input/Input.h"

namespace velmora {
namespace {

// One notch forward takes a size of 5.6 to 5.
constexpr float kZoomPerNotch = 1.12f;
constexpr float kRestingSpeed = 5;
constexpr float kRestingSize = 0.002f;

std::vector<Pointer> WorldPointers() {
    std::vector<Pointer> pointers = Input::Pointers();
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.shielded; });
    return pointers;
}

}  // namespace

void PanAndZoom::Check(const ContentNode& at) const {
    if (!Object().Get<CameraController>()) at.Fail("expected a CameraController on the same object");
}

void PanAndZoom::CancelZoom() {
    pinching = false;
    wheelZoom.reset();
}

void PanAndZoom::RefreshFollowSmoothness() {
    smoothness = Controller().followSmoothness;
}

void PanAndZoom::CenterPanTargetOnCamera() {
    glide = Vec2(0);
    // While this component is not live the controller stays free to follow its targets.
    Controller().steered = IsLive();
}

void PanAndZoom::OnEnable() {
    RefreshFollowSmoothness();
    Input::TouchStarted().Add(this, &PanAndZoom::OnTouchStarted);
    Input::TouchMoved().Add(this, &PanAndZoom::OnTouchMoved);
    Input::WheelTurned().Add(this, &PanAndZoom::OnWheel);
}

void PanAndZoom::OnDisable() {
    Input::TouchStarted().RemoveAll(this);
    Input::TouchMoved().RemoveAll(this);
    Input::WheelTurned().RemoveAll(this);
    CancelZoom();
    panning = false;
    glide = Vec2(0);
    Controller().steered = false;
}

void PanAndZoom::OnTouchStarted(const Pointer&) {
    glide = Vec2(0);
}

void PanAndZoom::OnTouchMoved(const Pointer& pointer) {
    if (!IsLive()) return;
    const std::vector<Pointer> pointers = WorldPointers();
    if (pointers.size() < 2) {
        if (!pointer.dragged) return;
        // The first move of a drag discards the speed measured in an earlier one.
        if (!std::exchange(panning, true)) dragSpeed = {};
        dragSpeed.Add(pointer.position - pointer.previous);
        return Steer(pointer.previous, pointer.position, Size());
    }
    // The first two pointers make the pinch; further fingers have no effect.
    if (pointer.id != pointers[0].id && pointer.id != pointers[1].id) return;

    const Vec2 other = pointers[pointer.id == pointers[0].id ? 1 : 0].position;
    // At least 1 point, so that fingers on the same spot cannot cause a division by zero.
    const auto span = [&](Vec2 point) { return std::max(glm::distance(point, other), 1.0f); };
    pinching = true;
    panning = false;
    wheelZoom.reset();
    // The pinch takes over from a timed change of size, which then does not report.
    Controller().sizeChange.reset();
    // Fingers that spread from 100 to 200 points apart halve the size, say from 6 to 3. The
    // midpoint between them is what gets dragged.
    Steer((pointer.previous + other) / 2.0f, (pointer.position + other) / 2.0f,
          Limited(Size() * span(pointer.previous) / span(pointer.position)));
}

void PanAndZoom::OnWheel(const WheelTurn& turn) {
    if (turn.notches.y == 0) return;
    // Counts from the goal of a zoom still under way, so that quick notches add up instead of
    // losing what has not yet been eased.
    const float from = wheelZoom ? wheelZoom->size : Size();
    wheelZoom = WheelZoom{turn.position, Limited(from * std::pow(kZoomPerNotch, -turn.notches.y))};
    Controller().sizeChange.reset();
}

void PanAndZoom::OnFrame() {
    if (panning || pinching) SettleFingers();
    if (glide == Vec2(0) && !wheelZoom) return;

    // The share that remains after this frame: with a smoothness of 0.2, a frame of 0.1 seconds
    // keeps 0.61 of a glide and, cubed, 0.22 of a wheel zoom. Without smoothness both end at once.
    const float kept = smoothness > 0 ? std::exp(-Time::UnscaledDelta() / smoothness) : 0;
    if (glide != Vec2(0)) {
        glide = glm::length(glide) > kRestingSpeed ? glide * kept : Vec2(0);
        // Just the difference between the two points counts, so starting from the origin is as
        // good as from any other spot.
        Steer(Vec2(0), glide * Time::UnscaledDelta(), Size());
    }
    // A wheel has to feel quicker than a glide.
    if (wheelZoom) EaseWheelZoom(kept * kept * kept);
}

void PanAndZoom::SettleFingers() {
    const size_t fingers = WorldPointers().size();
    if (panning && fingers == 0) {
        panning = false;
        glide = dragSpeed.PerSecond();
    }
    dragSpeed.EndFrame();
    // The exchange lets the end of a pinch be reported once, even if one finger stays down.
    if (fingers < 2 && std::exchange(pinching, false)) Controller().sizeChangeFinished.Raise(Size());
}

void PanAndZoom::EaseWheelZoom(float kept) {
    const auto [point, goal] = *wheelZoom;
    const float before = Size();
    // Close to the goal it takes the exact value; the next frame then finds the size unchanged and
    // ends the zoom.
    Steer(point, point, std::abs(goal - before) < kRestingSize ? goal : Lerp(goal, before, kept));
    // The boundaries may stop it short.
    if (Size() != before) return;
    wheelZoom.reset();
    Controller().sizeChangeFinished.Raise(Size());
}

void PanAndZoom::Steer(Vec2 from, Vec2 to, float size) {
    CameraController& controller = Controller();
    // Worked out before the size changes. The second conversion below uses the new size, and the
    // difference between the two is how far the camera must move to keep the spot under the
    // pointer.
    const Vec2 held = controller.GameCamera().GetView().ScreenToWorld(from);
    controller.steered = true;
    controller.SetSize(size);
    controller.MoveTo(Object().WorldPosition() + held - controller.GameCamera().GetView().ScreenToWorld(to));
}

}  // namespace velmora
