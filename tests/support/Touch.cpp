/*
 * Turns gestures into input events for the current application. Events pass through Send, which
 * plays one frame after pushing each, so a gesture lasts as many frames as it has events.
 */
#include "support/Touch.h"

#include "engine/camera/View.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace velmora::touch {
namespace {

using Kind = InputEvent::Kind;

void Send(const InputEvent& event) {
    Input::Push(event);
    Application::Current().Frame(EngineTest::kFrame);
}

void Sweep(Vec2 from, Vec2 to, int frames) {
    Down(from);
    // Starts one step in and ends exactly on the target: 4 frames go to 1/4, 2/4, 3/4 and 1.
    for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

}  // namespace

Vec2 PointOf(const SceneObject& object) {
    return View::Of(object).WorldToScreen(object.WorldRect().Center());
}

void Down(Vec2 point, int finger) {
    Send({Kind::Down, point, finger});
}

void Move(Vec2 point, int finger) {
    Send({Kind::Move, point, finger});
}

void Up(Vec2 point, int finger) {
    Send({Kind::Up, point, finger});
}

void Tap(Vec2 point) {
    Down(point);
    Up(point);
}

void Tap(const SceneObject& object) {
    Tap(PointOf(object));
}

void Fling(Vec2 from, Vec2 to, int frames) {
    Sweep(from, to, frames);
    Up(to);
}

void Drag(Vec2 from, Vec2 to) {
    Sweep(from, to, 4);
    // Resting for 30 frames, half a second, lets the speed of the sweep die out.
    for (int i = 0; i < 30; ++i) Move(to);
    Up(to);
}

void Pinch(Vec2 center, float factor) {
    // With a factor of 2 the fingers go from 120 apart to 240, passing 180 while just one has
    // moved.
    const Vec2 reach(60, 0);
    Down(center - reach, 0);
    Down(center + reach, 1);
    Move(center - reach * factor, 0);
    Move(center + reach * factor, 1);
    Up(center - reach * factor, 0);
    Up(center + reach * factor, 1);
}

void Wheel(Vec2 point, float notches) {
    Send({.kind = Kind::Wheel, .position = point, .notches = {0, notches}});
}

void Back() {
    Send({Kind::BackDown});
    Send({Kind::BackUp});
}

}  // namespace velmora::touch
