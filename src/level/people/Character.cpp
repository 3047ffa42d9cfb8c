/*
 * Walks a character along a shortest path, one fixed step at a time. MoveToNode stores the path
 * and the callback; each step then moves towards realTargetPos, records the node reached or calls
 * OnGoNextPath, and the walk ends in OnMoveComplete. OnNewPathCreated and OnGoNextPath do nothing
 * here, so a subclass has to start the legs, for which AdvanceOnPath is there.
 */
#include "level/people/Character.h"

#include "data/GameDataManager.h"
#include "engine/core/Time.h"
#include "level/GamePlayController.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/map/MapController.h"
#include "level/people/CoordinateHelper.h"
#include "level/spots/OrderLocation.h"

namespace velmora {
namespace {

constexpr float kChestHeight = 0.711f;
constexpr float kDepthBelowZero = 100;

}  // namespace

void Character::Initialized() {
    moveSpeed = currentMoveSpeed = GameDataManager::Instance()->GetGuestMoveSpeed();
    currentNodeId = CoordinateHelper::FindNearestNode(Object().WorldPosition());
    counterUpdateZPos = zPosUpdateInterval;
    CancelWalk();
}

void Character::SetArrivedAtPosition(int nodeID, Vec2 position) {
    // Turns before the jump, since Face compares the target with the present position.
    Face(CoordinateHelper::NodePosition(nodeID));
    Object().SetWorldPosition(position - Vec2(0, kChestHeight));
    currentNodeId = nodeID;
    CancelWalk();
}

void Character::MoveToNode(int nodeId, Action onComplete) {
    isMoving = true;
    if (onComplete) onMoveCompleteCallback = std::move(onComplete);
    nodeIndex = 0;
    Object().SetRotation(0);
    // Between two nodes, currentNodeId is still the last one reached, so a new path starts from
    // there.
    pointToMoves = MapController::Instance()->Graph().ShortestPath(currentNodeId, nodeId);
    OnNewPathCreated();
}

void Character::CancelWalk() {
    isMoving = false;
    legMoveType = MoveType::Walk;
    pointToMoves.clear();
    onMoveCompleteCallback = nullptr;
}

void Character::OnFixedStep() {
    MoveFollowPath();
    UpdateZPosition();
}

void Character::MoveFollowPath() {
    if (!isMoving || IsLevelPaused()) return;
    // Reached once the index has passed the last node, and also for an empty path, whose callback
    // then runs as for an arrival.
    if (nodeIndex >= pointToMoves.size()) return OnMoveComplete(currentNodeId);

    const int next = pointToMoves[nodeIndex].id;
    if (next == currentNodeId) {
        pointToMoves.size() == 1 ? OnMoveComplete(next) : OnGoNextPath();
    } else if (IsAt(realTargetPos)) {
        // Only notes the node; the next fixed step finds it current and goes on from there.
        currentNodeId = next;
    } else {
        StepTowards(realTargetPos);
    }
}

void Character::AdvanceOnPath() {
    if (++nodeIndex < pointToMoves.size()) OnStartMoveStep(pointToMoves[nodeIndex].id);
}

void Character::OnStartMoveStep(int nextNodeId) {
    // The two nodes must be joined by an edge, as neighbours on the path are.
    const auto& edge = *MapController::Instance()->Graph().EdgeBetween(currentNodeId, nextNodeId);
    cachedTargetPos = realTargetPos = pointToMoves[nodeIndex].position;
    // Done before the offset is added, so the character faces the node itself.
    Face(cachedTargetPos);
    if (nodeIndex + 1 == pointToMoves.size()) CalculatorTargetPos(nextNodeId);
    legMoveType = edge.moveType;
    SetOrder(edge.orderInLayer);
    SetMovingAnim(edge.moveType);
}

void Character::CalculatorTargetPos(int nextNodeId) {
    if (const OrderLocation* location = LocationAt(nextNodeId)) realTargetPos += location->GetOffsetForCharacter(this);
}

void Character::OnMoveComplete(int nodeId) {
    currentNodeId = nodeId;
    // Taken out before CancelWalk clears it, and run last because it may start another walk, which
    // CancelWalk would wipe.
    const Action callback = std::move(onMoveCompleteCallback);
    CancelWalk();
    if (callback) callback();
}

void Character::StepTowards(Vec2 target) {
    Object().SetWorldPosition(MoveTowards(Object().WorldPosition(), target, currentMoveSpeed));
}

bool Character::IsAt(Vec2 target) const {
    return glm::distance(Object().WorldPosition(), target) <= thresholdArrieved;
}

void Character::UpdateZPosition() {
    counterUpdateZPos -= Time::kFixedStep;
    if (counterUpdateZPos > 0) return;
    counterUpdateZPos = zPosUpdateInterval;
    ApplyDepth();
}

void Character::ApplyDepth() {
    const float y = Object().LocalPosition().y;
    // A y of 3 gives 3 and a y of -2 gives 98, so below zero the lower of two still has the
    // smaller depth.
    Object().depth = y >= 0 ? y : kDepthBelowZero + y;
}

void Character::Face(Vec2 target) {
    Flip(target.x >= Object().WorldPosition().x);
}

void Character::Flip(bool isRight) {
    animationController->Object().SetScale(Vec2(isRight ? 1 : -1, 1));
}

void Character::SetOrder(int order) {
    animationController->SetOrder(order);
}

void Character::SetStateAniamtionPause(bool isPause) {
    isPause ? animationController->PauseAnimation() : animationController->ResumeAnimation();
}

const std::string& Character::AnimationFor(MoveType moveType) const {
    return moveType == MoveType::Walk ? walkAnimation : escalatorAnimation;
}

OrderLocation* Character::LocationAt(int nodeId) {
    return dynamic_cast<OrderLocation*>(MapController::Instance()->GetCoordinateHaveId(nodeId));
}

bool Character::IsLevelPaused() {
    return GamePlayController::Instance()->gameState == GameState::Pause;
}

}  // namespace velmora
