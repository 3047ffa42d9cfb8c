#pragma once

#include "engine/widgets/Text.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

/// The settings screen. Its music and effect switches are `MuteButton`s, and need nothing from here.
class UI_Setting : public AbsUICanvas {
public:
    static constexpr std::string_view KEY_UI_SETTING_ENABLE_NOTIFY = "KEY_UI_SETTING_ENABLE_NOTIFY";

    /// The player's notification switch: while it is off, no reminder is booked.
    static bool IsNotifyOn();

    void StartLayer() override;
    void ShowLayer() override;

private:
    void OnClickNotify();
    void RefreshBtnNotify();

    Ref<Button> btnLanguage;
    Ref<Button> btnNotify;
    Ref<Text> txtLang;
    Sprite sprNotifyOn;
    Sprite sprNotifyOff;
    /// These two do nothing, so the template hides them.
    Ref<Button> btnFeedBack;
    Ref<Button> btnSaveProgress;

    BOOST_DESCRIBE_CLASS(UI_Setting, (AbsUICanvas), (), (),
                         (btnLanguage, btnNotify, txtLang, sprNotifyOn, sprNotifyOff, btnFeedBack, btnSaveProgress))
};

}  // namespace velmora
