/*
 * Anchors a spot in the node graph, gives it a marker and turns raw touches into taps on it. The
 * subscription lasts from `OnEnable` to `OnDisable`; in between, a touch counts only if it picked
 * this very object while the level is in play, and then goes to the `OnTouch` hook.
 */
#include "level/spots/Coordinate.h"

#include "data/GameDataManager.h"
#include "engine/input/Input.h"
#include "level/GamePlayController.h"
#include "level/people/CoordinateHelper.h"
#include "level/staff/TickLocation.h"

namespace velmora {

void Coordinate::Initialized() {
    if (nodeId == kNearestNode) nodeId = CoordinateHelper::FindNearestNode(Object().WorldPosition());
}

void Coordinate::InitTickLocation() {
    // A repeated call keeps the marker that was made first, so a spot does not collect several.
    if (tick) return;
    const SceneObject& place = tickPoint ? *tickPoint : Object();
    tick = &GamePlayController::Instance()->SpawnTick(place.WorldPosition());
}

void Coordinate::HideTick(bool force) {
    // Without `force` the marker may refuse through `CanHide`; `Reset` forces it.
    if (tick && (force || tick->CanHide())) tick->Hide();
}

void Coordinate::SetStep(const std::string& step) {
    if (tick) tick->ShowTickAction(step);
}

const UpgradeData& Coordinate::TierOf(int itemId) {
    return GameDataManager::Instance()->GetUpgradeData(itemId, GamePlayController::Instance()->GetItemLevel(itemId));
}

void Coordinate::OnEnable() {
    Input::TouchStarted().Add(this, &Coordinate::OnTouchStarted);
}

void Coordinate::OnDisable() {
    Input::TouchStarted().Remove(this, &Coordinate::OnTouchStarted);
}

void Coordinate::OnTouchStarted(const Pointer& pointer) {
    if (pointer.picked.Get() != &Object()) return;
    const Ref<GamePlayController> level = GamePlayController::Instance();
    if (level && level->gameState == GameState::Play) OnTouch();
}

}  // namespace velmora
