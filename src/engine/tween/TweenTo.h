#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

/// The kinds of tween. Each goes from the value found when it really starts. A null target gives an empty handle.
namespace velmora {

class CanvasGroup;
class Drawable;

/// The object to move, given as itself or as any of its components, by reference, pointer or `Ref`.
struct Movable {
    Movable(SceneObject* object) : object(object) {}
    Movable(SceneObject& object) : object(&object) {}
    Movable(const Component* component) : object(component ? &component->Object() : nullptr) {}
    Movable(const Component& component) : object(&component.Object()) {}
    template <class T>
    Movable(const Ref<T>& ref) : Movable(ref.Get()) {}

    SceneObject* object;
};

enum class Space { World, Local, Anchored };

Tween MoveTo(Movable target, Vec2 world, float seconds);
Tween LocalMoveTo(Movable target, Vec2 local, float seconds);
Tween AnchoredMoveTo(Movable target, Vec2 anchored, float seconds);
/// These leave the other axis free.
Tween MoveXTo(Movable target, Space space, float x, float seconds);
Tween MoveYTo(Movable target, Space space, float y, float seconds);
/// At an even pace along a Catmull-Rom curve from where it is through the points.
Tween MoveAlong(Movable target, Space space, std::vector<Vec2> points, float seconds);

Tween ScaleTo(Movable target, Vec2 scale, float seconds);
Tween ScaleTo(Movable target, float scale, float seconds);
/// To that very angle, however many turns away it is.
Tween RotateTo(Movable target, float degrees, float seconds);
Tween SizeTo(Movable target, Vec2 size, float seconds);
/// Swings the scale by `punch` and back, ever less. `elasticity` is the share by which it swings the other way.
Tween PunchScale(Movable target, Vec2 punch, float seconds, int vibrations = 0, float elasticity = 0);

Tween FadeTo(CanvasGroup* target, float alpha, float seconds);
Tween FadeTo(Drawable* target, float alpha, float seconds);
Tween ColorTo(Drawable* target, Color color, float seconds);

/// Any number that belongs to `target`.
Tween ValueTo(const Tracked* target, std::function<float()> get, std::function<void(float)> set, float to,
              float seconds);
/// A field of `target`: `FieldTo(image, image->effect.flash, 1, 0.5f)`.
Tween FieldTo(const Tracked* target, float& field, float to, float seconds);
/// Hands `set` the numbers between two given ones.
Tween ValueBetween(const Tracked* target, float from, float to, float seconds, std::function<void(float)> set);

/// A tween that only waits, so it is paused and killed with the others.
Tween DelayedCall(const Tracked* owner, float seconds, Action callback);

}  // namespace velmora
