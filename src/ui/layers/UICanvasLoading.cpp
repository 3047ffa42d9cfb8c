#include "ui/layers/UICanvasLoading.h"

#include "ui/layers/UICanvasController.h"

namespace velmora {

void UICanvasLoading::ShowLoading(bool autoHide) {
    Object().SetActive(true);
    if (autoHide) StartOnObject(HideLater());
}

void UICanvasLoading::HideLoading() {
    //DEBUG("Close Loading");
    StopObjectRoutines();
    Object().SetActive(false);
}

Task UICanvasLoading::HideLater() {
    constexpr float kLongestWait = 60;
    co_await Seconds(kLongestWait);
    UICanvasController::Instance()->HideLoading();
}

}  // namespace velmora
