/*
 * Keeps the notification switch in the preferences and draws its button from there; the language
 * button opens the `LOCALIZE` layer. The screen holds no second copy of the switch, so the button
 * is redrawn after each tap and at each showing.
 */
#include "services/settings/UI_Setting.h"

#include "engine/widgets/Image.h"
#include "shell/preferences/PlayerPrefsX.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {

bool UI_Setting::IsNotifyOn() {
    // Counts as on until a tap has stored a choice.
    return PlayerPrefsX::GetBool(KEY_UI_SETTING_ENABLE_NOTIFY, true);
}

void UI_Setting::StartLayer() {
    AbsUICanvas::StartLayer();
    btnLanguage->onClick.Add(this, [] { UICanvasController::Instance()->ShowLayer(UICanvasKey::LOCALIZE); });
    btnNotify->onClick.Add(this, &UI_Setting::OnClickNotify);
}

void UI_Setting::ShowLayer() {
    AbsUICanvas::ShowLayer();
    RefreshBtnNotify();
}

void UI_Setting::OnClickNotify() {
    PlayerPrefsX::SetBool(KEY_UI_SETTING_ENABLE_NOTIFY, !IsNotifyOn());
    RefreshBtnNotify();
}

void UI_Setting::RefreshBtnNotify() {
    btnNotify->Object().Get<Image>()->sprite = IsNotifyOn() ? sprNotifyOn : sprNotifyOff;
}

}  // namespace velmora
