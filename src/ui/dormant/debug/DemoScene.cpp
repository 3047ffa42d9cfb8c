/*
 * Logs when loading completes and, on each frame with a pointer, the first pointer's position in
 * the local coordinates of the nearest canvas above.
 */
#include "ui/dormant/debug/DemoScene.h"

#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "shell/loading/Loading.h"

namespace velmora {

void DemoScene::OnCreate() {
    Loading::DataLoaded().Add(this, &DemoScene::OnDataLoaded);
    Loading::LoadingComplete().Add(this, &DemoScene::OnLoadingComplete);
}

void DemoScene::OnLoadingComplete() {
    Log::Debug("start action");
}

void DemoScene::OnFrame() {
    const std::vector<Pointer> pointers = Input::Pointers();
    const Canvas* canvas = Object().GetAbove<Canvas>();
    // `front` below needs at least one pointer, and the conversion needs a canvas.
    if (pointers.empty() || !canvas) return;
    const Vec2 point = ScreenToLocal(canvas->Object(), pointers.front().position);
    Log::Debug("({}, {})", point.x, point.y);
}

}  // namespace velmora
