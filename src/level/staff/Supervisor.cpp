/*
 * Adapts the common staff behaviour to the one who carries trays: his start position, the hiding
 * and showing of trays around a work, his face animation, and where he stops at a room. Arriving
 * at a spot hands control to that spot, which answers by calling back into him. Most overrides
 * extend the base method, and whether they act before or after it matters. Walking is adjusted in
 * two places: the target is moved aside for an occupied room, and he steps up to the node once the
 * room has no guest.
 */
#include "level/staff/Supervisor.h"

#include "engine/core/Application.h"
#include "level/GamePlayController.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/map/MapController.h"
#include "level/spots/BaseRoom.h"
#include "level/staff/Tray.h"

namespace velmora {
namespace {

constexpr std::string_view kIdleFace = "idle_face";
/// How far from the node of an occupied room he stops, so as not to stand in the guest.
constexpr float kDistanceFromGuest = 0.5f;
// Smaller than kDistanceFromGuest, so a stop beside a guest does not count as standing on the
// node.
constexpr float kOnNodeDistance = 0.1f;

// Null when the node belongs to something other than a room.
BaseRoom* RoomAt(int nodeId) {
    return dynamic_cast<BaseRoom*>(MapController::Instance()->GetCoordinateHaveId(nodeId));
}

}  // namespace

Ref<Supervisor> Supervisor::Instance() {
    return AppState<Ref<Supervisor>>();
}

void Supervisor::OnCreate() {
    Staff::OnCreate();
    AppState<Ref<Supervisor>>() = this;
}

void Supervisor::Check(const ContentNode& at) const {
    Staff::Check(at);
    // The tray code reads trays 0 and 1 without a bounds check.
    if (trays.size() != 2) at.Fail("expected two trays");
}

void Supervisor::Initialized() {
    const auto map = MapController::Instance();
    // Has to precede the base call, which takes the node nearest to his position as the current
    // one.
    PlaceAtNode(map->defaultSupervisor);
    _sortingGroup->sortOrder = map->defaultSupervisorOrderLayer;
    Staff::Initialized();
    // Follows the base call, which clears the animation tracks and would wipe the hands' pose.
    ResetTrays();
}

void Supervisor::Reset() {
    Staff::Reset();
    ResetTrays();
}

void Supervisor::CoordinateCallback(Coordinate* coordinate) {
    Staff::CoordinateCallback(coordinate);
    // The spot's answer may start a work or a walk, so he is turned to face it first.
    coordinate->SupervisorMoveComplete();
}

void Supervisor::Working(float duration, Action onComplete, bool isCleaning) {
    // The cleaning item is used up when the work starts, not when it ends.
    if (isCleaning) ClearCleanerTray();
    Staff::Working(duration, std::move(onComplete), isCleaning);
}

void Supervisor::WorkComplete(bool isCleaning) {
    Staff::WorkComplete(isCleaning);
    // Undoes StartWork, and CheckHandAnim brings back the hold that Working cleared.
    ShowTrays(true);
    CheckHandAnim();
    // Sets out before the completion given to Working is called. The ResumeQueue that follows then
    // finds him walking and does nothing.
    if (isCleaning) ActionInLocationComplete();
}

void Supervisor::DoneCleaning() {
    ActionInLocationComplete();
    CheckHandAnim();
}

void Supervisor::SetIdle() {
    // Stands before the base call, so the face returns even when he is too busy for an idle.
    animationController->PlayAnimation(kFaceTrack, kIdleFace, true);
    Staff::SetIdle();
}

void Supervisor::SetAnimName(std::string_view name, bool /*isloop*/, Action onComplete) {
    // The idle face would hide the one that the animation pulls.
    animationController->ClearTrack(kFaceTrack);
    animationController->PlayAnimation(0, name, false, 1, std::move(onComplete));
}

void Supervisor::CalculatorTargetPos(int nextNodeId) {
    const BaseRoom* room = RoomAt(nextNodeId);
    if (!room || room->state != RoomState::Full) return Staff::CalculatorTargetPos(nextNodeId);
    // Stops him short on the side he comes from. With the target at x = 4, coming from 6 he stops
    // at 4.5, coming from 1 at 3.5.
    realTargetPos.x += realTargetPos.x < Object().WorldPosition().x ? kDistanceFromGuest : -kDistanceFromGuest;
}

void Supervisor::MoveFollowPath() {
    if (!StepOntoEmptyRoom()) Staff::MoveFollowPath();
}

bool Supervisor::StepOntoEmptyRoom() {
    // Only for the last stretch, when the single point left is the node he already counts as being
    // at.
    if (!IsMoving() || pointToMoves.size() != 1 || pointToMoves.front().id != currentNodeId) return false;
    if (GamePlayController::Instance()->gameState != GameState::Play) return false;

    const BaseRoom* room = RoomAt(currentNodeId);
    const Vec2 here = Object().WorldPosition();
    const Vec2 node = pointToMoves.front().position;
    // Once the guest is gone, a stop 0.5 away is beyond 0.1, so he moves closer. Within 0.1 the
    // base method takes over and finishes the path.
    if (!room || room->GetCurrentGuest() || glm::distance(here, node) <= kOnNodeDistance) return false;
    Object().SetWorldPosition(MoveTowards(here, node, currentMoveSpeed));
    return true;
}

}  // namespace velmora
