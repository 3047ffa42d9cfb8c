/*
 * Layers popups by sort order, with one shadow canvas moved between them. A tap on the shadow and
 * the back key both end in `OutSideClick`, which only starts closing the top popup; it leaves the
 * stack when `ReleaseStack` is called at the end of its exit.
 */
#include "ui/dormant/popups/PopupController.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "ui/dormant/popups/BasePopup.h"

namespace velmora {
namespace {

constexpr int kOrderStep = 10;

}  // namespace

void PopupController::OnCreate() {
    SingletonMonoBehavior::OnCreate();
    // A popup may be shown before the stack has started.
    _canvasPopup = Object().Get<Canvas>();
}

void PopupController::OnStart() {
    _blackButton = shadowBackground->Get<Button>();
    _blackButton->onClick.Add(this, &PopupController::OutSideClick);
}

void PopupController::OnFrame() {
    if (Input::BackReleased()) OutSideClick();
}

void PopupController::OutSideClick() {
    if (!_stackPopup.empty()) return _stackPopup.back()->Close();
    LockScene(false);
    shadowBackground->SetActive(false);
}

int PopupController::CalculatingSortingOrder() {
    return PlaceShadow(1) + kOrderStep;
}

void PopupController::ReleaseStack() {
    if (!_stackPopup.empty()) _stackPopup.pop_back();
    // Placed after the removal, so that the shadow is measured from the popup that is now on top.
    PlaceShadow(-1);
}

int PopupController::PlaceShadow(int steps) {
    // With the top popup at 10, one step up puts the shadow at 20 and the next popup at 30. With
    // the top at 30, one step down puts it at 20.
    const int order = _stackPopup.empty() ? 0 : _stackPopup.back()->SortOrder() + steps * kOrderStep;
    _canvasPopup->sortOrder = order;
    shadowBackground->SetActive(order != 0);
    return order;
}

void PopupController::LockScene(bool isLocked) {
    lockSceneCanvas->SetEnabled(isLocked);
}

}  // namespace velmora
