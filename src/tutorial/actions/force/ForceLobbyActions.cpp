/*
 * Starts play from the lobby without a tap from the player, after checking that the lobby is open.
 */
#include "tutorial/actions/force/ForceLobbyActions.h"

#include "data/lives/LivesManager.h"
#include "level/view/MenuScene.h"
#include "lobby/UI_Lobby.h"
#include "ui/layers/UICanvasController.h"

namespace velmora {
namespace {

/// Null, and the tutorial stopped, unless the lobby is open.
MenuScene* LobbyMenu() {
    const auto layers = UICanvasController::Instance();
    const auto menu = MenuScene::Instance();
    if (menu && layers && layers->IsLayerExisted<UI_Lobby>()) return menu.Get();
    TutorialAction::Abort("the lobby is not open");
    return nullptr;
}

}  // namespace

void TutorialActionAutoClickPlay::Do() {
    MenuScene* menu = LobbyMenu();
    if (!menu) return;
    // Read before the press, so that it tells whether the press itself had a life to use.
    const bool canPlay = LivesManager::Instance()->CanPlay();
    menu->StartButtonClick();
    // The press goes through even without a life; only the tutorial gives way afterwards.
    if (!canPlay) TutorialAction::GiveWay("no life to play with");
}

void TutorialActionForceGoToGamePlayFromLobby::Do() {
    if (MenuScene* menu = LobbyMenu()) menu->PlayButtonClick();
}

}  // namespace velmora
