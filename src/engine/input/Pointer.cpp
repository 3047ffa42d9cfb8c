/*
 * Maps a screen point through the object's view into the world, then into its own space.
 */
#include "engine/input/Pointer.h"

#include "engine/camera/View.h"

namespace velmora {

Vec2 ScreenToLocal(const SceneObject& object, Vec2 point) {
    return object.WorldToLocal(View::Of(object).ScreenToWorld(point));
}

}  // namespace velmora
