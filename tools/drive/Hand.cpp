/*
 * Turns gestures into input events and runs the session's frames so that the game takes them up.
 * The overloads by name look for a target that a touch would reach right now, and throw if there
 * is none, without waiting. Drag and Pinch both go through Slide, with one stroke for each finger.
 */
#include "drive/Hand.h"

#include "drive/Command.h"
#include "drive/Sight.h"
#include "engine/input/Input.h"

namespace velmora {
namespace {

using Kind = InputEvent::Kind;

constexpr int kSlideFrames = 15;
constexpr float kPinchReach = 80;

}  // namespace

void Hand::Tap(Vec2 point) {
    for (const Kind kind : {Kind::Down, Kind::Up}) {
        Input::Push({kind, point});
        session.Frame();
    }
}

void Hand::Tap(std::string_view name) {
    const auto target = FindTarget(name);
    if (!target) throw CommandError(fmt::format("a touch would not reach {}", name));
    Tap(target->point);
}

void Hand::DoubleTap(std::string_view name) {
    const auto target = FindTarget(name);
    if (!target) throw CommandError(fmt::format("a touch would not reach {}", name));
    for (int tap = 0; tap < 2; ++tap) {
        // All four events are queued before a frame runs, so both taps fall in the same one.
        for (const Kind kind : {Kind::Down, Kind::Up}) Input::Push({kind, target->point});
    }
    session.Frame();
    session.Frame();
}

void Hand::Drag(Vec2 from, Vec2 to) {
    Slide({{from, to}});
}

void Hand::Pinch(Vec2 center, float factor) {
    // With factor 2 the fingers start 80 to each side of the center and end 160 to each side, on a
    // level line.
    const Vec2 reach(kPinchReach, 0);
    Slide({{center - reach, center - reach * factor}, {center + reach, center + reach * factor}});
}

void Hand::Back() {
    for (const Kind kind : {Kind::BackDown, Kind::BackUp}) {
        Input::Push({kind});
        session.Frame();
    }
}

// Takes 17 frames: one down, 15 moves and one up. Within a frame each finger sends one event,
// numbered by its place in the list, so they move together. The last move already reaches the end,
// and the up repeats that point.
void Hand::Slide(const std::vector<Stroke>& fingers) {
    const auto send = [&](Kind kind, float share) {
        for (int finger = 0; const Stroke& stroke : fingers) {
            Input::Push({kind, Lerp(stroke.from, stroke.to, share), finger++});
        }
        session.Frame();
    };
    send(Kind::Down, 0);
    for (int step = 1; step <= kSlideFrames; ++step) send(Kind::Move, static_cast<float>(step) / kSlideFrames);
    send(Kind::Up, 1);
}

}  // namespace velmora
