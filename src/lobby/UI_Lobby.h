#pragma once

#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class LocalizeText;

/// The screen between levels, over the hotel: the wallet, the settings and the play button.
class UI_Lobby : public AbsUICanvas {
public:
    void StartLayer() override;
    void ShowLayer() override;
    /// The player is back in the lobby, and nothing else is going on.
    void CheckIfHavePopUpToShow();

private:
    Ref<Button> btnPlay, btnSetting;
    Ref<LocalizeText> levelButtonText;

    BOOST_DESCRIBE_CLASS(UI_Lobby, (AbsUICanvas), (), (), (btnPlay, btnSetting, levelButtonText))
};

}  // namespace velmora
