/*
 * Runs the title screen: it starts the services, shows the start button after a delay, and on the
 * first press prepares the save and lives before loading the hotel.
 */
#include "app/StartScene.h"

#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/attribution/AdjustSdkManager.h"
#include "services/social/FacebookManager.h"
#include "shell/loading/Loading.h"
#include "shell/preferences/PlayerPrefs.h"
#include "ui/widgets/PlayButtonAnimation.h"

namespace velmora {
namespace {

constexpr int kFrameRate = 60;
constexpr float kButtonDelay = 1;

}  // namespace

void StartScene::OnStart() {
    // Hidden until EnableButton, so it cannot be pressed during the delay.
    objButtonStart->SetActive(false);
    objButtonStart->Get<Button>()->onClick.Add(this, &StartScene::LoadGamePlay);
    Application::Current().targetFrameRate = kFrameRate;
    FacebookManager::Instance()->Init();
    StartTask(StartAttribution());
    StartTask([this]() -> Task {
        co_await Seconds(kButtonDelay);
        EnableButton();
    });
}

Task StartScene::StartAttribution() {
    const auto attribution = AdjustSdkManager::Instance();
    attribution->Init();
    attribution->TrackSimpleEvent("app_opened");
    // The stored key outlives the run, so "first_open" is sent once per set of preferences while
    // "app_opened" is sent at each start.
    if (!PlayerPrefs::HasKey(KEY_FIRST_OPEN_APP_TRACKING_ADJUST)) {
        PlayerPrefs::SetInt(KEY_FIRST_OPEN_APP_TRACKING_ADJUST, 1);
        attribution->TrackSimpleEvent("first_open");
    }
    // Nothing here waits; this statement is what makes the function a coroutine.
    co_return;
}

void StartScene::EnableButton() {
    objButtonStart->SetActive(true);
    objButtonStart->Get<PlayButtonAnimation>()->ShowButton();
}

void StartScene::LoadGamePlay() {
    // The first call finds false and leaves true behind, so later presses return here.
    if (std::exchange(isStarting, true)) return;
    Tweens::KillAll();
    // Comes before the region and location are read from the same manager below.
    UserDataManager::FirstCheck();
    livesManager.Instantiate<LivesManager>(ddol.Get()).Initialize();
    if (!PlayerPrefs::HasKey(KEY_FIRST_CLICK_PLAY_START_MENU)) {
        AnalyticHelper::LogEvent("click_play_start_menu");
        PlayerPrefs::SetInt(KEY_FIRST_CLICK_PLAY_START_MENU, 1);
    }
    Loading::Instance()->LoadHotel(UserDataManager::GetCurrentRegion(), UserDataManager::GetCurrentLocation());
}

}  // namespace velmora
