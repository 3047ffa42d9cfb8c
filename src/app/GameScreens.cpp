/*
 * Carries out the level's requests for screens by opening layers through UICanvasController.
 * Popups are shown first and then given their texts, values and callbacks through the reference
 * that Show returns. Calls about the lobby look it up each time and cope with its absence, since a
 * level may run without one.
 */
#include "app/GameScreens.h"

#include "data/tables/MissionFailDesciption.h"
#include "data/tables/SecondChanceDescription.h"
#include "engine/core/Screen.h"
#include "lobby/UI_Lobby.h"
#include "lobby/lives/UI_OutOfLive.h"
#include "screens/hud/UI_PopupLevelInfor.h"
#include "screens/results/PopupLoseSubmission.h"
#include "screens/results/PopupSecondChance.h"
#include "screens/results/PopupWin.h"
#include "screens/results/UI_Lose.h"
#include "screens/upgrades/GlobalFunction.h"
#include "shell/language/LanguageManager.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

// The key chooses the layer and the template argument the type handed back, so a caller must pair
// the two correctly.
template <class Layer>
Ref<Layer> Show(UICanvasKey key) {
    return UICanvasController::Instance()->ShowLayer<Layer>(key);
}

// Null when there is no lobby layer, so each caller tests the result.
UI_Lobby* OpenLobby() {
    return UICanvasController::Instance()->GetLayer<UI_Lobby>();
}

}  // namespace

void GameScreens::ShowLobby() {
    // The test keeps a second call from showing the lobby again over itself.
    if (!OpenLobby()) Show<UI_Lobby>(UICanvasKey::CANVAS_MAIN_MENU);
}

void GameScreens::CloseLobby() {
    if (UI_Lobby* lobby = OpenLobby()) lobby->Close();
}

void GameScreens::CheckLobbyPopups() {
    if (UI_Lobby* lobby = OpenLobby()) lobby->CheckIfHavePopUpToShow();
}

Vec2 GameScreens::CatalogButtonPosition() const {
    if (UI_Lobby* lobby = OpenLobby()) return lobby->GetCatalogButtonPosision();
    // With no lobby there is no button to aim at, so the middle of the screen stands in: a size of
    // 1280 by 720 gives 640, 360.
    return Screen::Size() / 2.0f;
}

void GameScreens::ResetUpgrades() {
    if (const auto upgrades = GlobalFunction::Instance()) upgrades->Reset();
}

void GameScreens::AllowUpgradePopups() {
    // The flag is reached through the class, so unlike ResetUpgrades this needs no instance.
    GlobalFunction::isAllowShow() = true;
}

void GameScreens::ShowLevelInfo(Action play, Action exit) {
    const auto popup = Show<UI_PopupLevelInfor>(UICanvasKey::LEVEL_INFOR);
    popup->Init();
    popup->SetAction(std::move(play), std::move(exit));
}

void GameScreens::ShowOutOfLives(Action onRefilled) {
    Show<UI_OutOfLive>(UICanvasKey::OUT_OF_LIVE)->SetAction(std::move(onRefilled));
}

void GameScreens::ShowFailNotice(const MissionFail& reason, Action onClosed) {
    // Only the picture and the text of the reason reach the popup.
    Show<PopupLoseSubmission>(UICanvasKey::LOSE_FADE)->Init(reason.sprite, reason.description, std::move(onClosed));
}

void GameScreens::ShowSecondChance(const SecondChance& offer, Action accept, Action decline) {
    const auto popup = Show<PopupSecondChance>(UICanvasKey::SECOND_CHANCE);
    popup->Init(offer.type, offer.title, offer.content, offer.amountDiamond);
    popup->SetAction(std::move(accept), std::move(decline));
}

void GameScreens::ShowWin(const LevelResults& results, bool isHardLevel) {
    Show<PopupWin>(UICanvasKey::POPUP_WIN)
        ->Init(results._totalCoinEarn, results._totalLike, results._totalRightKey, results._totalHappy, isHardLevel);
}

void GameScreens::ShowLose(int missionValue, MissionFailType failedCondition) {
    Show<UI_Lose>(UICanvasKey::LOSE)->Init(missionValue, failedCondition);
}

}  // namespace velmora
