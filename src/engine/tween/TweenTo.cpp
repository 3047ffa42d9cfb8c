/*
 * Builds ready-made tweens out of a getter for the start value and a setter for each step.
 * `FromStart` wraps the two for `Tweens::Start`; the getter runs when the motion begins, not when
 * the tween is made, so that a delayed or sequenced tween sets out from where its target then is.
 * `Towards` adds the interpolation to an end value.
 */
#include "engine/tween/TweenTo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Drawable.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"

namespace velmora {
namespace {

/// Hands `show` the start value and the eased share.
template <class Get, class Show>
Tween FromStart(const Tracked* target, float seconds, Get get, Show show) {
    // Without a target there is nothing to move, and the empty handle can still be chained.
    if (!target) return {};
    return Tweens::Start(target, seconds, [get, show]() -> Timeline::Apply {
        return [start = get(), show](float share) { show(start, share); };
    });
}

// At share 1 it sets `to` itself, as interpolation could miss it by rounding. A share beyond 1,
// from an ease that overshoots, is passed on to `Lerp`.
template <class T, class Get, class Set>
Tween Towards(const Tracked* target, T to, float seconds, Get get, Set set) {
    return FromStart(target, seconds, get,
                     [to, set](const T& from, float share) { set(share == 1 ? to : Lerp(from, to, share)); });
}

/// An object's position in one space.
struct Position {
    SceneObject* object;
    Space space;

    Vec2 operator()() const {
        if (space == Space::World) return object->WorldPosition();
        return space == Space::Local ? object->LocalPosition() : object->AnchoredPosition();
    }
    void operator()(Vec2 to) const {
        if (space == Space::World) return object->SetWorldPosition(to);
        space == Space::Local ? object->SetLocalPosition(to) : object->SetAnchoredPosition(to);
    }
};

Tween Move(Position position, Vec2 to, float seconds) {
    return Towards(position.object, to, seconds, position, position);
}

Tween MoveAxis(Position position, int axis, float to, float seconds) {
    // Reads the point afresh at each step and replaces one coordinate, so that tweens of x and y
    // can run side by side.
    const auto set = [=](float value) {
        Vec2 point = position();
        point[axis] = value;
        position(point);
    };
    return Towards(
        position.object, to, seconds, [=] { return position()[axis]; }, set);
}

/// Eases that overshoot must not take an alpha out of its range.
Tween Fade(const Tracked* target, float* alpha, float to, float seconds) {
    return Towards(
        target, to, seconds, [=] { return *alpha; }, [=](float a) { *alpha = std::clamp(a, 0.0f, 1.0f); });
}

}  // namespace

Tween MoveTo(Movable target, Vec2 world, float seconds) {
    return Move({target.object, Space::World}, world, seconds);
}

Tween LocalMoveTo(Movable target, Vec2 local, float seconds) {
    return Move({target.object, Space::Local}, local, seconds);
}

Tween AnchoredMoveTo(Movable target, Vec2 anchored, float seconds) {
    return Move({target.object, Space::Anchored}, anchored, seconds);
}

Tween MoveXTo(Movable target, Space space, float x, float seconds) {
    return MoveAxis({target.object, space}, 0, x, seconds);
}

Tween MoveYTo(Movable target, Space space, float y, float seconds) {
    return MoveAxis({target.object, space}, 1, y, seconds);
}

Tween MoveAlong(Movable target, Space space, std::vector<Vec2> points, float seconds) {
    // The curve is built when the motion begins, from the position at that time. `Curve::At` stops
    // at both ends, so an ease that overshoots does not carry the object past them.
    const Position position{target.object, space};
    return FromStart(
        target.object, seconds, [position, points = std::move(points)] { return Curve(position(), points); },
        [position](const Curve& curve, float share) { position(curve.At(share)); });
}

Tween ScaleTo(Movable target, Vec2 scale, float seconds) {
    SceneObject* object = target.object;
    return Towards(
        object, scale, seconds, [=] { return object->Scale(); }, [=](Vec2 v) { object->SetScale(v); });
}

Tween ScaleTo(Movable target, float scale, float seconds) {
    return ScaleTo(target, Vec2(scale), seconds);
}

Tween RotateTo(Movable target, float degrees, float seconds) {
    SceneObject* object = target.object;
    // Interpolates the plain number and seeks no shortest way: from 350 to 10 it turns back
    // through 180.
    return Towards(
        object, degrees, seconds, [=] { return object->Rotation(); }, [=](float v) { object->SetRotation(v); });
}

Tween SizeTo(Movable target, Vec2 size, float seconds) {
    SceneObject* object = target.object;
    return Towards(
        object, size, seconds, [=] { return object->Size(); }, [=](Vec2 v) { object->SetSize(v); });
}

Tween PunchScale(Movable target, Vec2 punch, float seconds, int vibrations, float elasticity) {
    SceneObject* object = target.object;
    const auto swings = static_cast<float>(std::max(vibrations, 1));
    const auto show = [=](Vec2 rest, float share) {
        const float swing = std::sin(share * swings * std::numbers::pi_v<float>);
        // Falls by a step with each half wave: with 4 vibrations it is 1, 0.75, 0.5, 0.25, and 0
        // at share 1, which restores the resting scale. At share 0.375 the sine is -1, so the
        // scale is rest - 0.75 * punch * elasticity.
        const float strength = 1 - std::floor(share * swings) / swings;
        object->SetScale(rest + punch * swing * strength * (swing < 0 ? elasticity : 1));
    };
    // The default ease would crowd the swings into the early part.
    return FromStart(
               object, seconds, [=] { return object->Scale(); }, show)
        .SetEase(Ease::Linear);
}

Tween FadeTo(CanvasGroup* target, float alpha, float seconds) {
    // The check comes first because the address of a member is taken here.
    return target ? Fade(target, &target->alpha, alpha, seconds) : Tween();
}

Tween FadeTo(Drawable* target, float alpha, float seconds) {
    return target ? Fade(target, &target->color.a, alpha, seconds) : Tween();
}

Tween ColorTo(Drawable* target, Color color, float seconds) {
    return Towards(
        target, color, seconds, [=] { return target->color; }, [=](Color c) { target->color = c; });
}

Tween ValueTo(const Tracked* target, std::function<float()> get, std::function<void(float)> set, float to,
              float seconds) {
    return Towards(target, to, seconds, std::move(get), std::move(set));
}

Tween FieldTo(const Tracked* target, float& field, float to, float seconds) {
    // Keeps a reference to the field, which has to live as long as the tween may run.
    return Towards(
        target, to, seconds, [&field] { return field; }, [&field](float value) { field = value; });
}

Tween ValueBetween(const Tracked* target, float from, float to, float seconds, std::function<void(float)> set) {
    // The value does not jump to `from` until any delay is over.
    return Towards(
        target, to, seconds, [from] { return from; }, std::move(set));
}

Tween DelayedCall(const Tracked* owner, float seconds, Action callback) {
    // No start function means nothing to show: the timeline only lets the seconds pass, then
    // completes.
    return Tweens::Start(owner, seconds, nullptr).OnComplete(owner, std::move(callback));
}

}  // namespace velmora
