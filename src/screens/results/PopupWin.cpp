#include "screens/results/PopupWin.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "data/lives/LivesManager.h"
#include "engine/widgets/Text.h"
#include "level/GamePlayController.h"
#include "level/map/MapController.h"
#include "level/view/MenuScene.h"
#include "services/analytics/AnalyticHelper.h"

namespace velmora {
namespace {

constexpr int kCoinsPerLike = 4;
constexpr int kCoinsPerHappy = 8;
constexpr int kCoinsPerKey = 8;
constexpr int kCoinsPerCondition = 50;

}  // namespace

void PopupWin::StartLayer() {
    AbsUICanvas::StartLayer();
    nextButton->onClick.Add(this, &PopupWin::OnNextButtonClick);
}

void PopupWin::Init(int coins, int likeCount, int keyCount, int happyCount, bool isHardlevel) {
    likes = likeCount;
    keys = keyCount;
    happy = happyCount;
    AnalyticHelper::LogEvent("mission_win_count", "mission", AnalyticHelper::MissionNumber() + 1);
    if (!LivesManager::Instance()->HasMaxLives()) LivesManager::Instance()->GiveLive(1);
    SaveMoney(coins, isHardlevel);
    txtReward->SetText(fmt::format("+{}", coinToReward));
    UserDataManager::SetCurrentLevel(UserDataManager::GetCurrentLevel() + 1);
    UserDataManager::LocalSave();
}

void PopupWin::SaveMoney(int coins, bool isHardlevel) {
    const auto data = GameDataManager::Instance();
    const LevelData& level = GamePlayController::Instance()->Level();
    coinToReward = coins + kCoinsPerCondition * (level.noTrash + level.noMissOrder + level.noLeave);
    if (data->IsFeatureUnlock(FeatureType::LIKE)) coinToReward += kCoinsPerLike * likes;
    if (data->IsFeatureUnlock(FeatureType::HAPPY)) coinToReward += kCoinsPerHappy * happy;
    if (data->IsFeatureUnlock(FeatureType::CHECKIN_RIGHTKEY)) coinToReward += kCoinsPerKey * keys;
    if (isHardlevel) coinToReward *= 2;
    UserDataManager::UpdateUserAsset(RewardType::COIN, coinToReward, SourceCurrency::WIN_GAME);
}

void PopupWin::OnNextButtonClick() {
    const auto level = GamePlayController::Instance();
    MapController::Instance()->Reset();
    MapController::Instance()->Initialized();
    level->ResetStaff();
    level->OnGameEnd();
    MenuScene::Instance()->TweenComponentBack();
    Close();
}

}  // namespace velmora
