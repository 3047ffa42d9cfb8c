/*
 * Runs the HUD of a level: its mission bar, conditions, guest count and the booster, tray and
 * pause buttons. OnCreate wires the buttons, and Initialize clears the last level's state before
 * filling in the new one. SetMissionProgress measures against the target that Initialize stored,
 * so it has to come later. Booster presses pass through checks of game state, repeat and stock
 * before they reach the level. The position getters give world positions of parts of the HUD.
 */
#include "screens/hud/GamePlayUI.h"

#include <fmt/format.h>
#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "data/wallet/RewardKinds.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/GamePlayController.h"
#include "level/TutorialLink.h"
#include "level/map/MapController.h"
#include "level/staff/Supervisor.h"
#include "screens/hud/BoosterInGame.h"
#include "screens/hud/BoosterMarks.h"
#include "screens/hud/MissionLook.h"
#include "screens/hud/PopupStartLevel.h"
#include "screens/popups/UI_ExchangePopUp.h"
#include "shell/audio/AudioAssistant.h"
#include "shell/utilities/Extended.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

/// A second press of a booster button within this time is taken for the first, so an impatient double tap uses one.
constexpr double kBoosterPressGap = 0.75;

}  // namespace

void GamePlayUI::OnCreate() {
    btnPause->onClick.Add(this, &GamePlayUI::OpenPopupPause);
    // The supervisor is looked up at each press, so it need not exist when the HUD is created.
    leftHand->onClick.Add(this, [] { Supervisor::Instance()->RemoveLeftTray(); });
    rightHand->onClick.Add(this, [] { Supervisor::Instance()->RemoveRightTray(); });
    btnMagicWant->onClick.Add(this, [this] { BoosterOnClick(kMagicWand); });
    btnDisco->onClick.Add(this, [this] { BoosterOnClick(kDisco); });
}

void GamePlayUI::Initialize(const LevelData& level) {
    // Must come first, since it hides icons and marks that the lines below turn on.
    Reset();
    missionValue = level.missionValue;
    smKey->SetActive(level.noLeave);
    smTrash->SetActive(level.noTrash);
    smOrder->SetActive(level.noMissOrder);

    const MissionSprite& icons = *missionSprite;
    MissionIcons{icons.missionCoin, icons.missionCheckIn, icons.missionLike, icons.missionHappy,
                 icons.missionCheckInRightKey}
        .Show(level.missionType, *missionObject);
    missionObject->Object().SetActive(true);
    targetMission->SetText(std::to_string(missionValue));

    const auto data = GameDataManager::Instance();
    // Slot 0 is the booster of the magic wand button and slot 1 that of the disco button, matching
    // BoosterOnClick.
    _boosterInGames[0]->SetData(data->IsBoosterUnlock(BoosterType::DjinnTonic));
    _boosterInGames[1]->SetData(data->IsBoosterUnlock(BoosterType::Rocket));
    boosterMarks->Show();
    SetGuestCount(level.customerCount);
}

void GamePlayUI::Reset() {
    // SetMissionProgress hides the target when it is reached, so a new level has to bring it back.
    targetMission->Object().SetActive(true);
    for (SceneObject* icon : {smKey, smTrash, smOrder, progressTick}) icon->SetActive(false);
    missionObject->Object().SetActive(false);
    timerBG->fillAmount = 1;
    missionProgress->fillAmount = 0;
    currentMission->SetText("");

    StopObjectRoutines();
    Disco().SetActive(false);
    boosterMarks->Hide();
    for (SceneObject* parent : {moneyTransform, thanksTransform, happyTransform, likeTransform, circlesTransform})
        Extended::RemoveAllChild(parent);
}

void GamePlayUI::ActivateStartLevel() {
    startLevel->Object().SetActive(true);
}

void GamePlayUI::OpenStartLevel() {
    MapController::Instance()->InitTick();
    startLevel->Init();
}

void GamePlayUI::SetGuestCount(int count) {
    guestCount->SetText(std::to_string(count));
}

// Takes the total so far, not an increase.
void GamePlayUI::SetMissionProgress(float count) {
    const auto target = static_cast<float>(missionValue);
    currentMission->SetText(fmt::format("{}", count));
    // With a target of 40, a count of 10 fills a quarter and 50 is held at 1. A target of zero
    // shows a full bar and avoids the division.
    missionProgress->fillAmount = target > 0 ? std::clamp(count / target, 0.0f, 1.0f) : 1;
    if (count < target) return;
    SetTick();
    // From here the target stays hidden until Reset, even if a later count is lower.
    targetMission->Object().SetActive(false);
}

void GamePlayUI::SetTick() {
    // Progress can be reported again after the target is met; this keeps the sound to one playing
    // per level.
    if (progressTick->IsActiveSelf()) return;
    AudioAssistant::Shot(NameSound::OBJECTIVE_FINISH);
    progressTick->SetActive(true);
}

void GamePlayUI::BoosterOnClick(int index) {
    const auto level = GamePlayController::Instance();
    if (level->gameState == GameState::End) return;
    // During a pause the boosters answer only while a tutorial is on.
    if (level->gameState == GameState::Pause && !TutorialLink::IsHavingTut()) return;

    // Each button has its own time, so using one does not hold back the other. Any index but the
    // magic wand's counts as disco.
    double& usedAt = boosterUsedAt.at(index == kMagicWand ? kMagicWand : kDisco);
    // Ignored presses do not extend the wait: after one taken at 10.0, a press at 10.5 is dropped
    // and one at 10.8 goes through.
    if (Time::Elapsed() - usedAt < kBoosterPressGap) return;
    // Noted before the stock is looked at, so a double tap on an empty booster opens one exchange.
    usedAt = Time::Elapsed();

    const BoosterType type = index == kMagicWand ? BoosterType::DjinnTonic : BoosterType::Rocket;
    if (UserDataManager::GetBoosterData(type).count <= 0) {
        UI_ExchangePopUp::OpenExchange(RewardOf(type), {}, {});
    } else if (index == kMagicWand) {
        level->OnBoosterDjinnTonicButtonCLick();
    } else {
        level->OnBoosterRocketButtonClick();
    }
}

void GamePlayUI::OpenPopupPause() {
    // A reference, so the assignment below changes the controller's own state.
    GameState& state = GamePlayController::Instance()->gameState;
    // Once the state is Pause a second press stops here, and an ended level cannot be turned back
    // into a paused one.
    if (state != GameState::Play) return;
    state = GameState::Pause;
    UICanvasController::Instance()->ShowLayer(UICanvasKey::PAUSE_MENU);
}

Vec2 GamePlayUI::GetPositionObjective() const {
    return missionProgress->Object().WorldPosition();
}

Vec2 GamePlayUI::GetPositionCondition() const {
    // The icons close ranks, so a hidden one has no place of its own on the bar.
    for (const SceneObject* icon : {smKey, smOrder, smTrash}) {
        if (icon->IsActiveSelf()) return icon->WorldPosition();
    }
    // Without any condition showing, the key's place stands in, so the caller still gets a
    // position.
    return smKey->WorldPosition();
}

Vec2 GamePlayUI::GetPositionGuest() const {
    return guestCount->Object().WorldPosition();
}

Vec2 GamePlayUI::GetPositionHand(bool isRightHand) const {
    return (isRightHand ? leftHand : rightHand)->Object().WorldPosition();
}

Vec2 GamePlayUI::GetBoosterPosition(int index) const {
    if (index == kDisco) return btnDisco->Object().WorldPosition();
    // An unknown index gives the origin, unlike in BoosterOnClick, where it counts as disco.
    return index == kMagicWand ? btnMagicWant->Object().WorldPosition() : Vec2(0);
}

}  // namespace velmora
