#include "screens/results/UI_Pause.h"

#include "data/UserDataManager.h"
#include "level/GamePlayController.h"
#include "shell/language/LocalizeText.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {

void UI_Pause::StartLayer() {
    AbsUICanvas::StartLayer();
    btnContinues->onClick.Add(this, &UI_Pause::Close);
    btnQuit->onClick.Add(this, &UI_Pause::OnClickQuit);
}

void UI_Pause::ShowLayer() {
    AbsUICanvas::ShowLayer();
    GamePlayController::Instance()->Pause(true);
    levelText->SetLanguageId("pause_level", UserDataManager::GetCurrentLevel() + 1);
    OnClosePanel = UnPauseAfterClose;
}

void UI_Pause::UnPauseAfterClose() {
    GamePlayController::Instance()->Pause(false);
}

void UI_Pause::OnClickQuit() {
    OnClosePanel = [] {
        UnPauseAfterClose();
        UICanvasController::Instance()->ShowLayer(UICanvasKey::CONFIRM_QUIT);
    };
    Close();
}

}  // namespace velmora
