#include "screens/results/UI_Lose.h"

#include "data/FindBy.h"
#include "data/lives/LivesManager.h"
#include "engine/core/Application.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/GamePlayController.h"
#include "level/LevelScreens.h"
#include "level/view/MenuScene.h"
#include "services/analytics/AnalyticHelper.h"
#include "shell/language/LocalizeText.h"

namespace velmora {

void UI_Lose::StartLayer() {
    AbsUICanvas::StartLayer();
    quit->onClick.Add(this, &UI_Lose::OnCloseButtonClick);
    retry->onClick.Add(this, &UI_Lose::OnRetryButtonClick);
}

void UI_Lose::Init(int missionValue, MissionFailType submissionFail) {
    AnalyticHelper::LogEvent("mission_lose_count", "mission", AnalyticHelper::MissionNumber());
    const LevelData& level = GamePlayController::Instance()->Level();
    const auto rowOf = [this](MissionFailType type) { return FindBy(reasons->data, &MissionFail::type, type); };
    const MissionFail* mission = rowOf(FailTypeOf(level.missionType));
    const MissionFail* reason = submissionFail == MissionFailType::none ? mission : rowOf(submissionFail);
    if (mission) mainObjective->sprite = mission->sprite;
    if (reason) txtReason->SetLanguageId(reason->description);
    mainObjectiveValue->SetText(fmt::format("{} / {}", missionValue, level.missionValue));
}

void UI_Lose::OnCloseButtonClick() {
    const auto level = GamePlayController::Instance();
    level->ResetHotel();
    level->OnGameEnd();
    MenuScene::Instance()->TweenComponentBack();
    Close();
}

void UI_Lose::OnRetryButtonClick() {
    const auto level = GamePlayController::Instance();
    level->OnGameEnd();
    if (!LivesManager::Instance()->CanPlay()) return AppService<LevelScreens>().ShowOutOfLives({});
    level->RestartLevel();
    Close();
}

}  // namespace velmora
