/*
 * Remembers the camera enabled last and turns a camera into a View. On a screen 720 points high, a
 * size of 3.6 gives 720 / 7.2 = 100 points per unit.
 */
#include "engine/camera/Camera.h"

#include "engine/core/Screen.h"

namespace velmora {
namespace {

struct MainCamera {
    Ref<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
    Camera* camera = AppState<MainCamera>().camera;
    return camera && camera->IsLive() ? camera : nullptr;
}

View Camera::GetView() const {
    return isInterface ? View::Interface() : View{Object().WorldPosition(), Screen::Size().y / (2 * size)};
}

void Camera::OnEnable() {
    if (!isInterface) AppState<MainCamera>().camera = this;
}

}  // namespace velmora
