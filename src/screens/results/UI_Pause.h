#pragma once

#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class LocalizeText;
class UILayoutUpdate;

/// The pause menu, with the level of the moment. The level stands still from its opening until it has closed.
class UI_Pause : public AbsUICanvas {
public:
    /// Whether the menu offers to quit; a tutorial may take that away.
    static bool& isEnableQuitButton();

    void StartLayer() override;
    void ShowLayer() override;

private:
    void OnClickContinue();
    void OnClickQuit();
    static void UnPauseAfterClose();

    Ref<Button> btnContinues, btnQuit;
    Ref<LocalizeText> levelText;
    Ref<UILayoutUpdate> uiLayoutUpdate;

    BOOST_DESCRIBE_CLASS(UI_Pause, (AbsUICanvas), (), (), (btnContinues, btnQuit, levelText, uiLayoutUpdate))
};

}  // namespace velmora
