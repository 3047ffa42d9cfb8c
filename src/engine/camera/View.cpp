/*
 * Chooses the view an object is seen through and builds its transform to the screen. Objects under
 * an outermost canvas in Screen mode get the fixed interface view, others the main camera's.
 */
#include "engine/camera/View.h"

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/widgets/Canvas.h"

namespace velmora {

View View::Interface() {
    return {Vec2(0), Screen::CanvasScale() * kPixelsPerUnit};
}

View View::World() {
    const Camera* camera = Camera::Main();
    return camera ? camera->GetView() : Interface();
}

View View::Of(const SceneObject& object) {
    const Canvas* canvas = Canvas::Outermost(object);
    return canvas && canvas->mode == CanvasMode::Screen ? Interface() : World();
}

Affine View::ToScreen() const {
    const Vec2 scale(pixelsPerUnit, -pixelsPerUnit);
    // Puts the center in the middle of the screen, with y turned over. At 100 points per unit on
    // 1280 by 720, a center of (1, 2) puts the world's origin at (540, 560).
    return Affine::From(Screen::Size() / 2.0f - center * scale, 0, scale);
}

Vec2 PositionSeenAs(const SceneObject& object, const SceneObject& other) {
    return View::Of(other).ScreenToWorld(View::Of(object).WorldToScreen(object.WorldPosition()));
}

}  // namespace velmora
