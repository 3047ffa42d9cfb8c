/*
 * Pauses the level when the menu shows and resumes it from the callback that runs on closing.
 * Continue keeps the callback that ShowLayer set, while quit swaps in one that also opens the quit
 * question.
 */
#include "screens/results/UI_Pause.h"

#include "data/UserDataManager.h"
#include "engine/core/Application.h"
#include "level/GamePlayController.h"
#include "shell/language/LocalizeText.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layout/UILayoutUpdate.h"

namespace velmora {
namespace {

struct QuitButton {
    bool isEnabled = true;
};

}  // namespace

bool& UI_Pause::isEnableQuitButton() {
    return AppState<QuitButton>().isEnabled;
}

void UI_Pause::StartLayer() {
    AbsUICanvas::StartLayer();
    btnContinues->onClick.Add(this, &UI_Pause::OnClickContinue);
    btnQuit->onClick.Add(this, &UI_Pause::OnClickQuit);
}

void UI_Pause::ShowLayer() {
    AbsUICanvas::ShowLayer();
    GamePlayController::Instance()->Pause(true);
    // On every showing, as a cached menu would otherwise keep the level it was made in.
    levelText->SetLanguageId("pause_level", UserDataManager::GetCurrentLevel() + 1);
    btnQuit->Object().SetActive(isEnableQuitButton());
    uiLayoutUpdate->RefreshLayout(0);
    // Set on every showing, since a tap on quit leaves its own callback behind.
    OnClosePanel = UnPauseAfterClose;
}

void UI_Pause::UnPauseAfterClose() {
    GamePlayController::Instance()->Pause(false);
}

void UI_Pause::OnClickContinue() {
    Close();
}

void UI_Pause::OnClickQuit() {
    OnClosePanel = [] {
        // Resuming has to come first: done after ShowLayer, it would lift the pause that the quit
        // question sets on showing.
        UnPauseAfterClose();
        UICanvasController::Instance()->ShowLayer(UICanvasKey::CONFIRM_QUIT);
    };
    Close();
}

}  // namespace velmora
