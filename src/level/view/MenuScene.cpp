/*
 * Leads from the loaded scene to the lobby and from the play button into a level. Loading events
 * set up map, staff, lobby and camera; a press on play then passes checks that either open a popup
 * or prepare the level. The move itself is a task that closes the lobby, brings the camera in and
 * slides the HUD into place. The camera work it calls on shares this class's target, view
 * positions and tweens.
 */
#include "level/view/MenuScene.h"

#include "data/GameDataManager.h"
#include "data/lives/LivesManager.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/CanvasGroup.h"
#include "level/GamePlayController.h"
#include "level/LevelHud.h"
#include "level/LevelScreens.h"
#include "level/map/CameraZoomListener.h"
#include "level/map/MapController.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "shell/audio/AudioAssistant.h"
#include "shell/language/LanguageManager.h"
#include "shell/loading/Loading.h"
#include "ui/layers/UICanvasPopup.h"

namespace velmora {
namespace {

constexpr float kBeforeHud = 1.2f;
constexpr float kHudDrop = 150;
constexpr float kHudDelay = 0.2f;
constexpr float kHudSlide = 0.8f;

}  // namespace

void MenuScene::OnCreate() {
    SingletonMonoBehavior::OnCreate();
    // The base call can leave this object gone, and then it must not subscribe to the loading and
    // screen events.
    if (IsGone()) return;
    Loading::DataLoaded().Add(this, &MenuScene::DataLoaded);
    Loading::LoadingComplete().Add(this, &MenuScene::StartAction);
    Screen::Resized().Add(this, &MenuScene::OnResized);
}

void MenuScene::DataLoaded() {
    Log::Debug("Reload scene done then load data");
    // The map comes first, as SetupCamera at the end reads the hotel's bounds from it.
    MapController::Instance()->FirstInit();
    GamePlayController::Instance()->InitStaff();
    LevelScreens& screens = AppService<LevelScreens>();
    screens.ShowLobby();
    screens.ResetUpgrades();
    screens.CheckLobbyPopups();
    SetupCamera();
}

void MenuScene::StartButtonClick() {
    const auto data = GameDataManager::Instance();
    // The order of the checks decides what the player sees: with no lives left, the lives popup
    // comes even if no level remains.
    if (!LivesManager::Instance()->CanPlay()) {
        // The callback runs all the checks again, and is dropped if this scene has gone by then.
        AppService<LevelScreens>().ShowOutOfLives(WhileAlive(this, [this] { StartButtonClick(); }));
    } else if (!data->GetCurrentLevel()) {
        UICanvasPopup::OpenPopup(Localized("box_congratulation"), Localized("box_game_complete"), true);
    } else if (data->IsNoBoosterUnlock()) {
        // With no booster unlocked the level info is skipped and play begins at once, after the
        // level's item data and images are cached.
        GamePlayController::Instance()->CacheDataLevelOfItem();
        MapController::Instance()->CacheImageItem();
        PlayButtonClick();
    } else {
        AppService<LevelScreens>().ShowLevelInfo(WhileAlive(this, [this] { PlayButtonClick(); }), {});
    }
}

void MenuScene::PlayButtonClick() {
    const auto level = GamePlayController::Instance();
    // The lobby is up before the camera is back; its arrival must not end the next level.
    wayBack.Kill();
    level->gameState = GameState::Default;

    level->Initialized();
    MapController::Instance()->CheckUnlockFeature();
    AudioAssistant::Instance()->PlayMusic(NameMusic::Game_Play);
    Supervisor::Instance()->SetStateColliderStaff(false);
    Receptionist::Instance()->SetStateColliderStaff(false);
    StartTask(TweenComponent());
}

Task MenuScene::TweenComponent() {
    isActive = false;
    // Set before the camera moves, so that a resize on the way in already fits the level view.
    isInLevel = true;
    AppService<LevelScreens>().CloseLobby();
    // Completing the move puts the target at the level view at once. The size still changes over
    // its own second, which the wait of 1.2 seconds outlasts.
    MoveView(cameraPosInHotel, camOrthoSizeInHotel).Complete();
    co_await Seconds(kBeforeHud);

    for (CameraZoomListener* listener : Scenes::FindAll<CameraZoomListener>()) {
        if (listener->onlyActiveWhenGamePlaying) listener->HideAll();
    }
    // A fade left from the last level would end by hiding the HUD, so it is killed before the HUD
    // is made opaque and shown again.
    hudLeave.Kill();
    if (auto* group = gameplayUI->Object().Get<CanvasGroup>()) {
        group->alpha = 1;
        group->interactable = true;
    }
    gameplayUI->Object().SetActive(true);
    SceneObject& bar = gameplayUI->Object().Child(0);
    // The bar starts at -150 and slides to 0 in 0.8 seconds after a pause of 0.2. OpenStartLevel
    // waits for it to arrive.
    bar.SetAnchoredPosition({bar.AnchoredPosition().x, -kHudDrop});
    gameplayUI->ActivateStartLevel();
    co_await MoveYTo(bar, Space::Anchored, 0, kHudSlide).SetDelay(kHudDelay).Independent();
    gameplayUI->OpenStartLevel();
}

Vec2 MenuScene::GetLobbyCatalogButtonPosition() const {
    return AppService<LevelScreens>().CatalogButtonPosition();
}

}  // namespace velmora
