/*
 * Shows the waiting cover by activating its object, and removes it on request or after sixty
 * seconds.
 */
#include "ui/layers/UICanvasLoading.h"

#include "shell/utilities/FunctionHelper.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {

void UICanvasLoading::ShowLoading(bool autoHide) {
    Object().SetActive(true);
    if (autoHide) StartOnObject(HideLater());
}

void UICanvasLoading::HideLoading() {
    FunctionHelper::ShowDebug("Close Loading");
    // Stops the pending timer, which could otherwise hide a cover shown later.
    StopObjectRoutines();
    Object().SetActive(false);
}

Task UICanvasLoading::HideLater() {
    constexpr float kLongestWait = 60;
    co_await Seconds(kLongestWait);
    UICanvasController::Instance()->HideLoading();
}

}  // namespace velmora
