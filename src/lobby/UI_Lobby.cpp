#include "lobby/UI_Lobby.h"

#include "data/GameDataManager.h"
#include "level/TutorialLink.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/view/MenuScene.h"
#include "screens/results/LobbyHandOff.h"
#include "shell/audio/AudioAssistant.h"
#include "shell/language/LocalizeText.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {

void UI_Lobby::StartLayer() {
    AbsUICanvas::StartLayer();
    btnPlay->onClick.Add(this, [] { MenuScene::Instance()->StartButtonClick(); });
    btnSetting->onClick.Add(this, [] { UICanvasController::Instance()->ShowLayer(UICanvasKey::SETTING); });
}

void UI_Lobby::ShowLayer() {
    AbsUICanvas::ShowLayer();
    AudioAssistant::Instance()->PlayMusic(NameMusic::Menu);
    Supervisor::Instance()->SetStateColliderStaff(true);
    Receptionist::Instance()->SetStateColliderStaff(true);
    if (const LevelData* next = GameDataManager::Instance()->GetCurrentLevel()) {
        levelButtonText->SetLanguageId("lobby_play_level", next->id);
    } else {
        levelButtonText->SetLanguageId("lobby_play_done");
    }
}

void UI_Lobby::CheckIfHavePopUpToShow() {
    MenuScene::Instance()->isActive = true;
    TutorialLink::RequestTut(TutPositionShow::LOBBY);
    CallOnce(AppState<LobbyHandOff>().onCheckPopupToShowDone);
}

}  // namespace velmora
