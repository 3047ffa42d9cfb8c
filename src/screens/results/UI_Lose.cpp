/*
 * Fills the lose screen and carries out its three ways on. Init takes the level's outcome, draws
 * the goal and the rules, and lets the suggestion area choose; StartLayer has to come before it,
 * as it sets the suggestions up. The quit, upgrade and retry handlers share `isLeaving`, so that a
 * second tap does nothing once the screen is going. The tutorial's flag is kept in app-wide state;
 * it hides two buttons and changes how retry restarts.
 */
#include "screens/results/UI_Lose.h"

#include "data/DataConfig.h"
#include "data/GameDataManager.h"
#include "data/lives/LivesManager.h"
#include "engine/core/Application.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/GamePlayController.h"
#include "level/LevelScreens.h"
#include "level/map/MapController.h"
#include "level/staff/Receptionist.h"
#include "level/view/MenuScene.h"
#include "screens/results/LobbyHandOff.h"
#include "screens/results/UI_LoseSuggest.h"
#include "screens/sales/PopUpSaleManager.h"
#include "screens/upgrades/PopupCatalog.h"
#include "services/analytics/AnalyticHelper.h"
#include "ui/bubbles/UI_Description.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

constexpr float kLineSeconds = 10;

struct DisabledByTutorial {
    bool isDisabled = false;
};

}  // namespace

bool& UI_Lose::isDisableQuitAndUpgradeButton() {
    return AppState<DisabledByTutorial>().isDisabled;
}

void UI_Lose::StartLayer() {
    AbsUICanvas::StartLayer();
    quit->onClick.Add(this, &UI_Lose::OnCloseButtonClick);
    retry->onClick.Add(this, &UI_Lose::OnRetryButtonClick);
    upgrade->onClick.Add(this, &UI_Lose::OnUpgradeButtonClick);
    _loseSuggest->Init();
}

void UI_Lose::ShowLayer() {
    AbsUICanvas::ShowLayer();
    // A close leaves this set, and a layer shown again would ignore its buttons without the
    // clearing.
    isLeaving = false;
    if (isDisableQuitAndUpgradeButton()) {
        quit->Object().SetActive(false);
        upgrade->Object().SetActive(false);
    } else {
        quit->Object().SetActive(true);
        upgrade->Object().SetActive(!GameDataManager::Instance()->IsMaxUpgradeAllItem());
    }
    // The count starts at -1, so the first showing makes it 0 and SayLoseLine speaks on showings
    // 1, 4, 7 and so on.
    ++counterShowLoseContent;
}

void UI_Lose::Init(int missionValue, MissionFailType submissionFail) {
    AnalyticHelper::LogEvent("mission_lose_count", "mission", AnalyticHelper::MissionNumber());
    const LevelData& level = GamePlayController::Instance()->Level();
    // The parent goes with the icon, so a rule that the level doesn't set takes up no row.
    missingOrder->Object().Parent()->SetActive(level.noMissOrder);
    throwTrash->Object().Parent()->SetActive(level.noTrash);
    missingKey->Object().Parent()->SetActive(level.noLeave);

    const auto mark = [submissionFail](Image& icon, MissionFailType type, const Sprite& failed, const Sprite& kept) {
        // Just the rule that equals `submissionFail` gets the failed picture; a loss of another
        // type leaves all three as kept.
        icon.sprite = submissionFail == type ? failed : kept;
    };
    mark(*missingOrder, MissionFailType::missOrder, missingOrderNotComplete, missingOrderComplete);
    mark(*throwTrash, MissionFailType::throwTrash, throwTrashNotComplete, throwTrashComplete);
    mark(*missingKey, MissionFailType::missKey, missingKeyNotComplete, missingKeyComplete);
    PopUpSaleManager::LogEndGame(false);

    // The goal is judged by its value alone, so a level lost through a broken rule can still show
    // it as complete, as with 10 of 10.
    const bool reached = missionValue >= level.missionValue;
    const auto pick = [reached](const Sprite& notComplete, const Sprite& complete) {
        return reached ? complete : notComplete;
    };
    const auto data = GameDataManager::Instance();
    switch (level.missionType) {
        case MissionType::Coin:
            mainObjective->sprite = reached ? data->GetCompleteCoinIcon() : data->GetNotCompleteCoinIcon();
            break;
        case MissionType::CheckIn:
            mainObjective->sprite = data->IsFeatureUnlock(FeatureType::CHECKIN_RIGHTKEY)
                                        ? pick(KeyRightKeyNotComplete, keyRightKeyComplete)
                                        : pick(keyNotComplete, keyComplete);
            break;
        case MissionType::Like:
            mainObjective->sprite = pick(likeNotComplete, likeComplete);
            break;
        case MissionType::Happy:
            mainObjective->sprite = pick(happyNotComplete, happyComplete);
            break;
        case MissionType::CheckInRightKey:
            mainObjective->sprite = pick(KeyRightKeyNotComplete, keyRightKeyComplete);
            break;
    }
    mainObjectiveValue->SetText(fmt::format("{}", missionValue));
    // Refreshed first, so that the check below asks elements that are up to date.
    _loseSuggest->Refresh();
    _loseSuggest->CheckShowSuggest();
}

void UI_Lose::OnCloseButtonClick() {
    if (isLeaving) return;
    isLeaving = true;
    MapController::Instance()->Reset();
    const auto level = GamePlayController::Instance();
    level->ResetStaff();
    level->OnGameEnd();
    MenuScene::Instance()->TweenComponentBack();
    // The callback holds `this` and outlasts the Close below, hence the WhileAlive binding.
    LobbyHandOff::SetOnCheckPopupToShowDone(WhileAlive(this, [this] { SayLoseLine(); }));
    Close();
}

void UI_Lose::OnUpgradeButtonClick() {
    if (isLeaving) return;
    // Leaves by the same path as quit. `isLeaving` must not be set here, or OnCloseButtonClick
    // would return at once.
    PopupCatalog::isShowCatalog() = true;
    OnCloseButtonClick();
}

void UI_Lose::OnRetryButtonClick() {
    if (isLeaving) return;
    const auto level = GamePlayController::Instance();
    level->OnGameEnd();
    if (isDisableQuitAndUpgradeButton()) {
        isLeaving = true;
        level->RestartLevelImmidiately();
        Close();
    } else if (LivesManager::Instance()->CanPlay()) {
        isLeaving = true;
        level->RestartLevel();
        Close();
    } else {
        // The screen stays open here, so `isLeaving` stays false and the buttons go on working.
        AppService<LevelScreens>().ShowOutOfLives({});
    }
}

void UI_Lose::SayLoseLine() const {
    if (counterShowLoseContent % 3 != 0) return;
    // Captures nothing, so it can run from the queue after this screen has gone; the receptionist
    // is looked up at that moment and may be absent.
    const auto say = [] {
        const auto receptionist = Receptionist::Instance();
        if (!receptionist) return;
        UI_Description::Instance()->ShowContent(UI_Description::ContentDefault::DESCRIPTION_LOSE,
                                                receptionist->Object(), DataConfig::POSITION_TALK, kLineSeconds, false,
                                                UI_Description::IndexTalkStaff::Receptionist, -1);
    };
    UICanvasController::Instance()->AfterQueue(say);
}

}  // namespace velmora
