/*
 * Finds the largest size whose view fits the area both ways, and the nearest position that keeps
 * it inside.
 */
#include "engine/camera/CameraBoundaries.h"

#include "engine/core/Screen.h"

namespace velmora {

float CameraBoundaries::LimitSize(float size) const {
    return Applies() ? std::min({size, area.Size().y / 2, area.Size().x / Screen::Aspect() / 2}) : size;
}

Vec2 CameraBoundaries::LimitPosition(Vec2 position, float size) const {
    if (!Applies()) return position;
    // How far the view may move from the area's center: for a width of 20, size 3 and aspect 2 it
    // is 10 - 6 = 4 each way. At 0 the view is held in the middle.
    const Vec2 play = glm::max(area.Size() / 2.0f - size * Vec2(Screen::Aspect(), 1), 0.0f);
    return glm::clamp(position, area.Center() - play, area.Center() + play);
}

}  // namespace velmora
