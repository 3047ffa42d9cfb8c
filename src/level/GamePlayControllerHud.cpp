/*
 * Applies the boosters and links the level to its HUD, map and tick pool. The booster handlers act
 * on guests, rooms or staff and then take one from the player's stock, while the position getters
 * pass questions on to the HUD or the map and keep nothing themselves.
 */
#include "level/GamePlayController.h"

#include "data/UserDataManager.h"
#include "engine/camera/View.h"
#include "engine/scene/SceneObject.h"
#include "level/LevelHud.h"
#include "level/guests/GuestFactory.h"
#include "level/map/MapController.h"
#include "level/staff/Receptionist.h"
#include "level/staff/Supervisor.h"
#include "level/staff/TickLocation.h"
#include "shell/audio/AudioAssistant.h"
#include "shell/utilities/Utils.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {

// The number left is not checked here before one is taken off.
void GamePlayController::OnBoosterRocketButtonClick() {
    guestFactory->ResetTimeWaitAll();
    _gamePlayUi->RocketFx();
    AudioAssistant::Shot(NameSound::DISCO_BOOSTER);
    UserDataManager::UpdateUserAsset(RewardType::DISCO_HELPER, -1, SourceCurrency::WIN_GAME);
}

void GamePlayController::OnBoosterDjinnTonicButtonCLick() {
    MapController::Instance()->CleanAllDirtyRoom();
    MapController::Instance()->SpawnFullAutoMachine();
    AudioAssistant::Shot(NameSound::MAGIC_WANT_BOOSTER);
    Supervisor::Instance()->SetWorkingInstantDone();
    Receptionist::Instance()->SetWorkingInstantDone();
    UserDataManager::UpdateUserAsset(RewardType::MAGIC_WANT_HELPER, -1, SourceCurrency::WIN_GAME);
}

// Goes through the HUD rather than straight to the handlers above, so whatever the HUD does on a
// click applies here too.
void GamePlayController::UserBooster(int index) {
    _gamePlayUi->BoosterOnClick(index);
}

Vec2 GamePlayController::GetSpawnPosition() const {
    const auto map = MapController::Instance();
    // The map names its spawn place as a node, which the graph turns into a position.
    return map->Graph().Position(map->GetSpawnPosition());
}

TickLocation& GamePlayController::SpawnTick(Vec2 worldPosition) {
    // The pooled object must carry a TickLocation. It is pinned anew on each spawn and goes back
    // through DespawnTick, after which the reference should not be used.
    TickLocation& tick = *tickLocationPool->Spawn().Get<TickLocation>();
    tick.PinTo(worldPosition);
    return tick;
}

void GamePlayController::DespawnTick(SceneObject& tick) {
    tickLocationPool->DeSpawn(tick);
}

void GamePlayController::OnWrongActionFx(Vec2 worldPosition) {
    // The effect is drawn on the HUD's canvas, so the world position is converted through the
    // world camera first.
    _gamePlayUi->CircleFx(Utils::WorldToCanvasPosition(_gamePlayUi->Object(), View::World(), worldPosition));
}

Vec2 GamePlayController::GetPositionObjective() const {
    return _gamePlayUi->GetPositionObjective();
}

Vec2 GamePlayController::GetPositionCondition() const {
    return _gamePlayUi->GetPositionCondition();
}

Vec2 GamePlayController::GetPositionGuestRemain() const {
    return _gamePlayUi->GetPositionGuest();
}

Vec2 GamePlayController::GetPositionHand(bool isRightHand) const {
    return _gamePlayUi->GetPositionHand(isRightHand);
}

Vec2 GamePlayController::GetPositionDisco(int index) const {
    return _gamePlayUi->GetBoosterPosition(index);
}

}  // namespace velmora
