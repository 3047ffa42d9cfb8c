#pragma once

#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class LocalizeText;

/// The pause menu. The level stands still from its opening until it has closed.
class UI_Pause : public AbsUICanvas {
public:
    void StartLayer() override;
    void ShowLayer() override;

private:
    void OnClickQuit();
    static void UnPauseAfterClose();

    Ref<Button> btnContinues, btnQuit;
    Ref<LocalizeText> levelText;

    BOOST_DESCRIBE_CLASS(UI_Pause, (AbsUICanvas), (), (), (btnContinues, btnQuit, levelText))
};

}  // namespace velmora
