/*
 * Holds the shuffles' generator and maps world points onto a canvas.
 */
#include "shell/utilities/Utils.h"

#include "engine/camera/View.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

struct ShuffleState {
    // Takes one number from the shared generator as its seed; shuffling afterwards no longer
    // advances the shared one.
    Random rng{Random::Shared().Next()};
};

}  // namespace

Random& Utils::Rng() {
    return AppState<ShuffleState>().rng;
}

Vec2 Utils::WorldToCanvasPosition(const SceneObject& canvasRect, const View& camera, Vec2 position) {
    return canvasRect.WorldToLocal(View::Of(canvasRect).ScreenToWorld(camera.WorldToScreen(position)));
}

}  // namespace velmora
