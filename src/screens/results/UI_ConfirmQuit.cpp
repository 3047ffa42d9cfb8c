/*
 * Pauses the level on showing and resumes it in Close, which both the close and the continue
 * button use.
 */
#include "screens/results/UI_ConfirmQuit.h"

#include "level/GamePlayController.h"

namespace velmora {

void UI_ConfirmQuit::StartLayer() {
    AbsUICanvas::StartLayer();
    btnClose->onClick.Add(this, &UI_ConfirmQuit::Close);
    btnContinue->onClick.Add(this, &UI_ConfirmQuit::Close);
    btnQuit->onClick.Add(this, &UI_ConfirmQuit::OnClickQuit);
}

void UI_ConfirmQuit::ShowLayer() {
    AbsUICanvas::ShowLayer();
    GamePlayController::Instance()->Pause(true);
}

void UI_ConfirmQuit::Close() {
    AbsUICanvas::Close();
    GamePlayController::Instance()->Pause(false);
}

void UI_ConfirmQuit::OnClickQuit() {
    GamePlayController::Instance()->QuitGame();
    // Closes through the base class, since this class's own Close would also unpause the level
    // just quit.
    AbsUICanvas::Close();
}

}  // namespace velmora
