/*
 * Runs the lobby screen: its buttons, its level label, its chest and season parts, and its opening
 * and closing moves. StartLayer connects the buttons and initialises the parts, and ShowLayer then
 * brings what is shown up to date with the player's progress. Play is passed on to MenuScene,
 * while hotels, settings and upgrades open as layers of the canvas controller. The current lobby
 * is kept in application state, where other code finds it through Instance.
 */
#include "lobby/UI_Lobby.h"

#include "lobby/hotels/UI_MyHotel.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/tween/TweenTo.h"
#include "engine/widgets/Image.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/view/MenuScene.h"
#include "lobby/chests/ChapterChestController.h"
#include "lobby/season/ButtonHotSeasonLobby.h"
#include "lobby/season/HotSeasonManager.h"
#include "lobby/videos/WatchVideoIcon.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/upgrades/PopupCatalog.h"
#include "screens/upgrades/UpgradeCar.h"
#include "services/analytics/AnalyticHelper.h"
#include "shell/audio/AudioAssistant.h"
#include "shell/language/LanguageManager.h"
#include "shell/language/LocalizeText.h"
#include "ui/layers/UICanvasController.h"
#include "ui/layout/UILayoutUpdate.h"
#include "ui/widgets/PlayButtonAnimation.h"

namespace velmora {
namespace {

constexpr float kMoveSeconds = 0.7f;
constexpr float kMoveScale = 1.5f;
/// On the first hotel, the hotels stay out of sight until this many levels are passed.
constexpr int kHotelButtonLevel = 8;

struct Slot {
    Ref<UI_Lobby> instance;
    Action onCheckPopupToShowDone;
};

}  // namespace

// Null until a lobby has been created, so a caller that may come earlier has to check.
UI_Lobby* UI_Lobby::Instance() {
    return AppState<Slot>().instance.Get();
}

Action& UI_Lobby::OnCheckPopupToShowDone() {
    return AppState<Slot>().onCheckPopupToShowDone;
}

void UI_Lobby::OnCreate() {
    AbsUICanvas::OnCreate();
    Ref<UI_Lobby>& instance = AppState<Slot>().instance;
    // The first lobby keeps the place. A second one destroys its own object and leaves the stored
    // reference untouched.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
}

void UI_Lobby::StartLayer() {
    AbsUICanvas::StartLayer();
    // Both moves work from this scale, so it has to be read before the first of them changes the
    // object.
    restScale = Object().Scale();
    displayType = PopupDisplayType::Special;
    _buttonMyHotel->onClick.Add(this, &UI_Lobby::OnClickMyHotel);
    btnSetting->onClick.Add(this, &UI_Lobby::OnClickSetting);
    btnUpgrade->onClick.Add(this, &UI_Lobby::ShowUpgrade);
    btnPlay->onClick.Add(this, &UI_Lobby::OnClickPlay);
    // These four parts may be absent and are checked wherever they are used; the chapter chest is
    // required.
    if (watchVideoIcon) watchVideoIcon->Init();
    if (btnHotSeasonLobby) btnHotSeasonLobby->Init();
    if (_popUpSaleManager) _popUpSaleManager->Init();
    if (hotSeasonManager) hotSeasonManager->Init();
    chapterChestController->Initialized();
}

void UI_Lobby::OnClickMyHotel() {
    AnalyticHelper::LogEvent("click_my_hotel");
    UICanvasController::Instance()->ShowLayer(UICanvasKey::MYHOTEL);
}

void UI_Lobby::OnClickSetting() {
    AnalyticHelper::LogEvent("click_setting");
    UICanvasController::Instance()->ShowLayer(UICanvasKey::SETTING);
}

void UI_Lobby::OnClickPlay() {
    MenuScene::Instance()->StartButtonClick();
    // Raised on each press, even when the press led to a popup instead of a level.
    if (onClickPlaybutton.HasHandlers()) onClickPlaybutton.Raise();
}

void UI_Lobby::ShowLayer() {
    AbsUICanvas::ShowLayer();
    AudioAssistant::Instance()->PlayMusic(NameMusic::Menu, 0.3f, 0);
    // Turns the staff's colliders back on, which MenuScene switched off for the level, just as the
    // menu music replaces that of the level.
    Supervisor::Instance()->SetStateColliderStaff(true);
    Receptionist::Instance()->SetStateColliderStaff(true);
    _playButtonAnimation->ShowButton();
    const LevelData* next = GameDataManager::Instance()->GetCurrentLevel();
    if (next) {
        // Levels are counted from zero, so the player's first level, 0, is shown as 1. With no
        // level left, the label takes the text for a finished game.
        levelButtonText->SetLanguageId("lobby_play_level", UserDataManager::GetCurrentLevel() + 1);
    } else {
        levelButtonText->SetLanguageId("lobby_play_done");
    }
    if (watchVideoIcon) watchVideoIcon->Refresh();
    if (btnHotSeasonLobby) btnHotSeasonLobby->Refresh();
    if (hotSeasonManager) hotSeasonManager->Refresh();
    RefreshHotelButton();
    chapterChestController->UpdateProgress(UserDataManager::GetCurrentLevel(), false, nullptr);
    RefreshPlayButton();
    // Comes last, because the steps before it change texts and hide or show buttons, which alters
    // the room they need.
    RefreshLayout();
}

void UI_Lobby::RefreshHotelButton() {
    // In the first hotel, level value 8 still hides the button and 9 shows it. Any other region or
    // location shows it from its first level.
    const bool shown = UserDataManager::GetCurrentLevel() > kHotelButtonLevel ||
                       UserDataManager::GetCurrentRegion() != 0 || UserDataManager::GetCurrentLocation() != 0;
    _buttonMyHotel->Object().SetActive(shown);
    if (myHotelButton) myHotelButton->Refresh();
}

void UI_Lobby::RefreshPlayButton() {
    const LevelData* level = GameDataManager::Instance()->GetCurrentLevel();
    // No level left counts as not hard, so the button gets its normal look.
    const bool isHard = level && level->isHardLevel;
    // The flag serves as the index: entry 0 holds the normal sprite and entry 1 the hard one. The
    // pressed sprites follow the same order.
    playButton->sprite = playButtonSprite[isHard];
    btnPlay->pressedSprite = playButtonPressedSprite[isHard];
    Text& text = levelButtonText->GetWidget();
    for (const TextStyle& style : LanguageManager::Instance()->GetCurrentMaterial(text.GetFont())) {
        // Takes the first style of the current font whose name contains the colour. If none does,
        // the text keeps the style it had.
        if (style.Name().find(isHard ? "purple" : "green") == std::string::npos) continue;
        text.style = style;
        break;
    }
}

void UI_Lobby::ReloadLayer() {
    AbsUICanvas::ReloadLayer();
    RefreshHotelButton();
    PopUpSaleManager::RefreshInApp();
}

void UI_Lobby::UpdateEachSecond() {
    AbsUICanvas::UpdateEachSecond();
    if (_popUpSaleManager) _popUpSaleManager->UpdateEachSecond();
}

// The canvas at rest is scaled down to world units, so the move grows that scale by half rather than going to 1.5:
// an absolute 1.5 is a hundred times its rest, which flung the bars off the screen in two frames and brought them
// back in one. The rest is taken once, so that a move that cuts another short does not take a scale in between.
void UI_Lobby::SpecialMoveIn() {
    const Sequence opening = Transition(AnimKey::OpenPopup);
    // Set at once, so the move starts large: a rest of 0.01 begins at 0.015 and shrinks back to
    // 0.01.
    Object().SetScale(restScale * kMoveScale);
    opening.Append(ScaleTo(&Object(), restScale, kMoveSeconds).SetEase(Ease::InQuad));
}

void UI_Lobby::SpecialMoveOut() {
    Transition(AnimKey::ClosePopup)
        .Append(ScaleTo(&Object(), restScale * kMoveScale, kMoveSeconds).SetEase(Ease::InQuad))
        .AppendCallback(WhileAlive(this, [this] { Object().SetScale(restScale); }));
}

void UI_Lobby::Close() {
    AbsUICanvas::Close();
    _playButtonAnimation->HideButton();
}

void UI_Lobby::SetLockPanel(bool isActive) {
    if (lockBG) lockBG->SetActive(isActive);
}

void UI_Lobby::ShowUpgrade() {
    // The layer may not be given, and then there is no catalog to initialise.
    if (const auto catalog = UICanvasController::Instance()->ShowLayer<PopupCatalog>(UICanvasKey::CATALOG)) {
        catalog->Init(0);
    }
}

void UI_Lobby::RefreshLayout() {
    _uiLayoutUpdate->RefreshLayout(0);
}

Vec2 UI_Lobby::GetCatalogButtonMyHotel() const {
    return _buttonMyHotel->Object().WorldPosition();
}

Vec2 UI_Lobby::GetCatalogButtonPosision() const {
    return btnUpgrade->Object().WorldPosition();
}

Vec2 UI_Lobby::GetPositionButtonPlay() const {
    return btnPlay->Object().WorldPosition();
}

void UI_Lobby::FakeClickMyHotel() {
    // Goes through the button instead of calling the handler, so others listening to its click are
    // told as well.
    _buttonMyHotel->Click();
}

void UI_Lobby::FakeClickShowUpgrade() {
    btnUpgrade->Click();
}

void UI_Lobby::InitUpgradeCar(int id, int64_t count, std::string name) {
    StartTask(AddUpgradeCar(id, count, std::move(name)));
}

Task UI_Lobby::AddUpgradeCar(int id, int64_t count, std::string name) {
    UpgradeCar& car = upgradeCarPrefabs.Instantiate<UpgradeCar>(upgradeCarScroll.Get());
    // Set before the wait, so that DestroyUpgradeCar can already find the car by its id during
    // that frame.
    car.id = id;
    // Copied, as the name is still needed for Init after the wait.
    car.name = name;
    const Ref<UpgradeCar> kept(&car);
    co_await NextFrame();
    // The car may have been destroyed in the frame between; the reference is then empty and Init
    // is skipped.
    if (kept) kept->Init(id, count, std::move(name));
}

void UI_Lobby::DestroyUpgradeCar(int id) {
    for (UpgradeCar* car : upgradeCarScroll->GetAllBelow<UpgradeCar>(Search::All)) {
        // Removes the first car with this id and stops. Another with the same id would stay, and
        // an unknown id changes nothing.
        if (car->id == id) {
            car->Object().Destroy();
            return;
        }
    }
}

}  // namespace velmora
