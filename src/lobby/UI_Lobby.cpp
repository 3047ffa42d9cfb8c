#include "lobby/UI_Lobby.h"

#include "data/GameDataManager.h"
#include "engine/async/Wait.h"
#include "engine/core/Screen.h"
#include "level/TutorialLink.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/view/MenuScene.h"
#include "screens/results/LobbyHandOff.h"
#include "screens/upgrades/GlobalFunction.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/UpgradeCar.h"
#include "shell/audio/AudioAssistant.h"
#include "shell/language/LocalizeText.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

struct Slot {
    Ref<UI_Lobby> instance;
};

}  // namespace

UI_Lobby* UI_Lobby::Instance() {
    return AppState<Slot>().instance.Get();
}

void UI_Lobby::StartLayer() {
    AbsUICanvas::StartLayer();
    AppState<Slot>().instance = this;
    btnUpgrade->onClick.Add(this, &UI_Lobby::ShowUpgrade);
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
    PopupCatalog::CheckShowCatalogAtLobby();
    if (const auto upgrades = GlobalFunction::Instance()) upgrades->CheckShowDeliveryPopup();
    TutorialLink::RequestTut(TutPositionShow::LOBBY);
    CallOnce(AppState<LobbyHandOff>().onCheckPopupToShowDone);
}

void UI_Lobby::ShowUpgrade() {
    if (const auto catalog = UICanvasController::Instance()->ShowLayer<PopupCatalog>(UICanvasKey::CATALOG)) {
        catalog->Init(0);
    }
}

void UI_Lobby::FakeClickShowUpgrade() {
    btnUpgrade->Click();
}

Vec2 UI_Lobby::GetCatalogButtonPosision() const {
    return btnUpgrade->Object().WorldPosition();
}

void UI_Lobby::InitUpgradeCar(int id, int64_t count, std::string name) {
    StartTask(AddUpgradeCar(id, count, std::move(name)));
}

Task UI_Lobby::AddUpgradeCar(int id, int64_t count, std::string name) {
    UpgradeCar& car = upgradeCarPrefabs.Instantiate<UpgradeCar>(upgradeCarScroll.Get());
    car.id = id;
    car.name = name;
    const Ref<UpgradeCar> kept(&car);
    co_await NextFrame();
    if (kept) kept->Init(id, count, std::move(name));
}

void UI_Lobby::DestroyUpgradeCar(int id) {
    for (UpgradeCar* car : upgradeCarScroll->GetAllBelow<UpgradeCar>(Search::All)) {
        if (car->id == id) {
            car->Object().Destroy();
            return;
        }
    }
}

}  // namespace velmora
