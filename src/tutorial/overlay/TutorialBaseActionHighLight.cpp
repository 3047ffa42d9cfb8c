/*
 * Listens for one of the overlay's two tap events from entry to exit, places the highlight in the
 * first update, and ends the action when the tap comes.
 */
#include "tutorial/overlay/TutorialBaseActionHighLight.h"

#include "tutorial/overlay/UI_TutorialPopUp.h"

namespace velmora {
namespace {

// Entry and exit both pick the event here, so isMustClick has to keep its value in between;
// otherwise the removal would go to the event that was never subscribed to.
UI_TutorialPopUp::OnClickDelegate& TapEvent(UI_TutorialPopUp& overlay, bool isMustClick) {
    return isMustClick ? overlay.On_ClickTutHighLight : overlay.On_ClickDarkPanel;
}

}  // namespace

void TutorialBaseActionHighLight::OnEnterAction() {
    TutorialAction::OnEnterAction();
    if (UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance()) {
        TapEvent(*overlay, isMustClick).Add(this, &TutorialBaseActionHighLight::Tapped);
    }
}

void TutorialBaseActionHighLight::OnExitAction() {
    TutorialAction::OnExitAction();
    if (UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance()) {
        TapEvent(*overlay, isMustClick).Remove(this, &TutorialBaseActionHighLight::Tapped);
    }
}

void TutorialBaseActionHighLight::FirstTimeUpdateAction() {
    StartHighLight();
}

void TutorialBaseActionHighLight::StartHighLight() {
    UI_TutorialPopUp* overlay = UI_TutorialPopUp::instance();
    if (!overlay) return;
    // The target is looked up before isStartAction is read, because an override may end the
    // tutorial during the lookup.
    const Vec2 target = GetPositionToHighLight();
    // An action that found no target has ended the tutorial.
    if (isStartAction) overlay->SetUpHighLight(isMustClick, target, sizeHighLight);
}

Vec2 TutorialBaseActionHighLight::GetPositionToHighLight() {
    return Vec2(0);
}

void TutorialBaseActionHighLight::OnClickTut() {
    isDoneAction = true;
}

}  // namespace velmora
