/*
 * Stores a world position when built, and converts it on request through the view that it belongs
 * to.
 */
#include "ui/bubbles/BubblePoint.h"

#include "engine/camera/View.h"
#include "engine/widgets/Canvas.h"
#include "shell/utilities/Utils.h"

namespace velmora {

BubblePoint::BubblePoint(const SceneObject& object, Vec2 offset) : position(object.WorldPosition() + offset) {
    const Canvas* canvas = Canvas::Outermost(object);
    // An object under no canvas, or under one of another mode, counts as in the hotel.
    isOnInterface = canvas && canvas->mode == CanvasMode::Screen;
}

Vec2 BubblePoint::In(const SceneObject& rect) const {
    return Utils::WorldToCanvasPosition(rect, isOnInterface ? View::Interface() : View::World(), position);
}

}  // namespace velmora
