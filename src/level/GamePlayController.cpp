#include "level/GamePlayController.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "engine/async/Routines.h"
#include "engine/tween/Tweens.h"
#include "level/LevelHud.h"
#include "level/LevelScreens.h"
#include "level/TutorialLink.h"
#include "level/guests/GuestFactory.h"
#include "level/map/MapController.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/timers/GameTimer.h"
#include "level/view/MenuScene.h"
#include "platform/SaveStore.h"
#include "services/analytics/AnalyticHelper.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

/// The first levels of the game each report an event of their own.
constexpr int kLevelsReportedByName = 10;

}  // namespace

void GamePlayController::OnCreate() {
    SingletonMonoBehavior::OnCreate();
    _secChance = SecondChances::RemoteOffers();
}

void GamePlayController::CacheDataLevelOfItem() {
    for (const int id : GameDataManager::Instance()->GetAllItemId()) {
        dictMappingItemIdAndLevel[id] = UserDataManager::GetItemTier(id);
    }
}

void GamePlayController::InitStaff() {
    Supervisor::Instance()->Initialized();
    Receptionist::Instance()->Initialized();
}

void GamePlayController::Initialized() {
    const auto data = GameDataManager::Instance();
    const LevelData* level = data->GetCurrentLevel();
    const LevelDesignData* design = data->GetDesignData();
    if (!level || !design) throw std::out_of_range("the hotel has no level left to play");

    coinMinus = data->GetCoinMinus();
    _levelData = *level;
    guestFactory->Initialized(
        level->customerCount, design->spawnInfos,
        CalculateOrder(level->TotalOrder(), level->customerCount, level->minCoin, level->maxCoin));
    SetClock(data->GetGameDuration(), true);
    _gamePlayUi->Initialize(_levelData);
    _isShowingFailUi = false;
    results = {};
    guestsToCome = level->customerCount;
    // Every way out of an attempt clears its counts but a game that dies: its rescues are not the next attempt's.
    Chances().DeleteCounts();
}

void GamePlayController::SetClock(float duration, bool raiseTimeRemain) {
    timer->Initialized(duration);
    timer->stepCallbackEvent.Add(this, [this, duration, raiseTimeRemain](float remain) {
        guestFactory->TimeCountDownCallback(duration - remain);
        if (raiseTimeRemain) On_TimeRemain.Raise(duration - remain);
    });
}

void GamePlayController::StartGame() {
    timer->Run();
    // First, so that the machines start at the tiers in force.
    gameState = GameState::Play;
    MapController::Instance()->StartGame();
    isAllowShowPauseIfInterupt = true;
    isPhaseLiving = false;
    StartPhases();

    const int mission = AnalyticHelper::MissionNumber();
    AnalyticHelper::LogEvent("mission_play_count", "mission", mission);
    if (mission < kLevelsReportedByName) AnalyticHelper::LogEvent(fmt::format("click_ingame_level_{}", mission));
}

void GamePlayController::Pause(bool isPause) {
    if (isPause) {
        Tweens::PauseAll();
        Routines::PauseAll();
        guestFactory->PauseAllGuest();
    } else {
        Tweens::ResumeAll();
        Routines::ResumeAll();
        guestFactory->ResumeAllGuest();
    }
    gameState = isPause ? GameState::Pause : GameState::Play;
    onGamePause.Raise(isPause);
}

void GamePlayController::SetPauseCounter(bool enable) {
    timer->Pause(enable);
}

bool GamePlayController::IsTimeOver() const {
    return timer->IsTimeOver();
}

float GamePlayController::SecondsLeft() const {
    return timer->SecondsLeft();
}

void GamePlayController::StopLevel(bool sendGuestsAway) {
    const auto map = MapController::Instance();
    gameState = GameState::End;
    isAllowShowPauseIfInterupt = false;
    Chances().ClearCounts();
    if (sendGuestsAway) {
        Tweens::KillAll();
        guestFactory->DeSpawnAll(map->despawnNodeId, true);
    }
    Routines::KillAll();
    timer->Stop();
    map->GameTimerDone();
    _gamePlayUi->Reset();
}

void GamePlayController::ResetStaff() {
    Supervisor::Instance()->StopObjectRoutines();
    Supervisor::Instance()->Reset();
    Receptionist::Instance()->StopObjectRoutines();
    Receptionist::Instance()->Reset();
}

void GamePlayController::ResetHotel() {
    MapController::Instance()->Reset();
    ResetStaff();
}

void GamePlayController::QuitGame() {
    ending.Kill();
    // Whatever holds still on `onGamePause` would otherwise stay so in the lobby.
    if (gameState == GameState::Pause) Pause(false);
    OnGameEnd();
    StopLevel(true);
    ResetHotel();
    MenuScene::Instance()->TweenComponentBack();
}

void GamePlayController::RestartLevel() {
    const auto play = [this] {
        ResetHotel();
        RestartLevelImmidiately();
    };
    const auto exit = [this] {
        ResetHotel();
        MenuScene::Instance()->TweenComponentBack();
    };
    AppService<LevelScreens>().ShowLevelInfo(WhileAlive(this, play), WhileAlive(this, exit));
}

// A retry starts the clock at once, without the camera move and the start banner of a start from the lobby.
void GamePlayController::RestartLevelImmidiately() {
    // The boosters taken at Play are written with the life, as at a start from the lobby.
    AppService<SaveStore>().Transact([this] {
        TutorialLink::RequestTut(TutPositionShow::INGAME);
        LivesManager::Instance()->ConsumeLife();
        UserDataManager::LocalSave();
        MapController::Instance()->Initialized();
        MapController::Instance()->InitTick();
        Initialized();
        InitStaff();
        StartGame();
    });
}

void GamePlayController::OnAppPause(bool isPaused) {
    if (isPaused || gameState != GameState::Play || !isAllowShowPauseIfInterupt || TutorialLink::IsHavingTut()) return;
    UICanvasController::Instance()->ShowLayer(UICanvasKey::PAUSE_MENU);
}

void GamePlayController::OnAppQuit() {
    // Also while a failure's notice is up: the attempt ends here, and its counts must not reach the next.
    if (gameState == GameState::Play || gameState == GameState::Pause || isAllowShowPauseIfInterupt) {
        Chances().ClearCounts();
    }
}

}  // namespace velmora
