#pragma once

#include "engine/scene/SceneObject.h"

/// The player's hands. Each of these goes through the input queue of the running application and plays the frames
/// that it takes. Places are screen points.
namespace velmora::touch {

/// Where the object's rectangle has its middle.
Vec2 PointOf(const SceneObject& object);

void Down(Vec2 point, int finger = 0);
void Move(Vec2 point, int finger = 0);
void Up(Vec2 point, int finger = 0);

void Tap(Vec2 point);
/// On its middle, whatever may cover that.
void Tap(const SceneObject& object);

/// Lets go while still moving.
void Fling(Vec2 from, Vec2 to, int frames = 6);
/// Comes to a stop before letting go.
void Drag(Vec2 from, Vec2 to);
/// Two fingers that end `factor` times as far apart as they began.
void Pinch(Vec2 center, float factor);

void Wheel(Vec2 point, float notches);
void Back();

}  // namespace velmora::touch
