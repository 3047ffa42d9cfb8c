#include "tutorial/actions/highlight/HighlightLevelActions.h"

#include "data/UserDataManager.h"
#include "engine/scene/Scenes.h"
#include "level/GamePlayController.h"
#include "level/staff/Supervisor.h"
#include "screens/hud/GamePlayUI.h"
#include "tutorial/actions/highlight/HighlightTargets.h"

namespace velmora {
namespace {

using highlight::OnScreen;

/// The level that shows its display; else the tutorial is ended with the error.
GamePlayController* LevelWithHud() {
    const auto level = GamePlayController::Instance();
    if (!level || !Scenes::FindFirst<LevelHud>()) {
        TutorialAction::Abort("the level's display is not up");
        return nullptr;
    }
    return level.Get();
}

bool IsBoosterButton(int index) {
    return index == GamePlayUI::kMagicWand || index == GamePlayUI::kDisco;
}

}  // namespace

Vec2 TutorialActionHighLightBoosterButtonInGame::GetPositionToHighLight() {
    const GamePlayController* level = LevelWithHud();
    if (!level) return Vec2(0);
    if (!IsBoosterButton(idBoosterInGame)) {
        TutorialAction::Abort(fmt::format("the level has no booster button {}", idBoosterInGame));
        return Vec2(0);
    }
    return OnScreen(level->GetPositionDisco(idBoosterInGame));
}

void TutorialActionHighLightBoosterButtonInGame::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    if (!isMustClick || !IsBoosterButton(idBoosterInGame)) return;
    const auto level = GamePlayController::Instance();
    if (!level) return;
    const RewardType booster =
        idBoosterInGame == GamePlayUI::kDisco ? RewardType::DISCO_HELPER : RewardType::MAGIC_WANT_HELPER;
    const int owned = UserDataManager::GetAmountDataAsset(booster);
    // The one taken and the one given back are stored together, so that a kill cannot keep the taking alone.
    StoreWithMarks([&] {
        level->UserBooster(idBoosterInGame);
        // Only what was taken is given back: without one to use, or too soon after the last, nothing is taken.
        if (UserDataManager::GetAmountDataAsset(booster) < owned) {
            UserDataManager::UpdateUserAsset(booster, 1, SourceCurrency::WIN_GAME);
        }
    });
}

Vec2 TutorialActionHighLightCondition::GetPositionToHighLight() {
    const GamePlayController* level = LevelWithHud();
    return level ? OnScreen(level->GetPositionCondition()) : Vec2(0);
}

Vec2 TutorialActionHighLightGuestRemain::GetPositionToHighLight() {
    const GamePlayController* level = LevelWithHud();
    return level ? OnScreen(level->GetPositionGuestRemain() + Vec2(-0.1f, 0)) : Vec2(0);
}

Vec2 TutorialActionHighLightHandButton::GetPositionToHighLight() {
    const GamePlayController* level = LevelWithHud();
    return level ? OnScreen(level->GetPositionHand(isRightHand)) : Vec2(0);
}

void TutorialActionHighLightHandButton::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    const auto supervisor = Supervisor::Instance();
    if (!supervisor) return Abort("the hotel has no supervisor");
    // The display pairs the right hand's marker with the left tray.
    if (isRightHand) {
        supervisor->RemoveLeftTray();
    } else {
        supervisor->RemoveRightTray();
    }
}

Vec2 TutorialActionHighLightObjective::GetPositionToHighLight() {
    const GamePlayController* level = LevelWithHud();
    return level ? OnScreen(level->GetPositionObjective()) : Vec2(0);
}

}  // namespace velmora
