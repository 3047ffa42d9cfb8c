/*
 * Moves a guest between spots and keeps its place in a row. MoveToTargetNodeId either queues the
 * guest or starts the walk, and arrival goes through OnMoveComplete and the callback from
 * StartMoveToNode. isAtSpot makes sure a spot is left once. cachedTargetPos is the spot itself and
 * realTargetPos the guest's own place there, which shifts as the row moves up.
 */
#include "engine/render/Mask.h"
#include "level/brain/AIBrain.h"
#include "level/brain/BrainStateData.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/guests/GuestTimer.h"
#include "level/map/MapController.h"
#include "level/spots/BaseRoom.h"
#include "level/spots/ServerMultiGuestOrderLocation.h"

namespace velmora {
namespace {

// The bubble of the first in line lies in front: index 0 gets 100, index 2 gets 98.
constexpr int kFrontBubbleOrder = 100;

}  // namespace

void Guest::MoveToTargetNodeId() {
    if (targetNodeId == kNone) return;
    OrderLocation* location = LocationAt(targetNodeId);
    auto* row = needToWaitInRow ? dynamic_cast<ServerMultiGuestOrderLocation*>(location) : nullptr;
    // A full row takes the guest into its queue, and no walk starts here. Guests who do not wait
    // in rows skip this test.
    if (row && row->IsFullGuestCanGoHere()) return row->AddToQueue(*this);

    // The spot and the row hear of the guest before the walk begins, so that they can count it
    // while it is still on the way.
    if (location) location->OnGuestLinedUp(*this);
    if (row) row->AddToListOnTheWay(*this);
    StartMoveToNode();
}

void Guest::StartMoveToNode() {
    // targetNodeId is read on arrival and not when the walk starts, so a change on the way decides
    // which spot is told.
    MoveToNode(targetNodeId, [this] {
        aiBrain->isReachedTarget = true;
        if (OrderLocation* location = LocationAt(targetNodeId)) location->OnGuestMoveComplete(*this);
    });
}

// The old spot is left first, while currentNodeId still names it. currentOrderLocation is the goal
// from the start of the walk, and null where the node is no such row.
void Guest::MoveToNode(int nodeId, Action onComplete) {
    LeaveOrderLocation();
    roomMask->mask = nullptr;
    orderReception->SetOrderLayer(0);
    isShouldUpdatePositionAtQueue = false;
    Character::MoveToNode(nodeId, std::move(onComplete));
    currentOrderLocation = dynamic_cast<ServerMultiGuestOrderLocation*>(LocationAt(nodeId));
}

void Guest::OnNewPathCreated() {
    isShouldMoveToRealPos = false;
    if (pointToMoves.empty()) return;
    cachedTargetPos = realTargetPos = pointToMoves[0].position;
    Face(realTargetPos);
    // Noted as playing, so that a path whose first leg is in the lift changes to that leg's animation.
    currentMoveStringAnim = walkAnimation;
    Play(kBody, walkAnimation, true);
    if (pointToMoves.size() < 3) return;
    const Vec2 second = pointToMoves[1].position;
    // Walks to the first point only if the guest lies behind it. With the first point at 2 and the
    // second at 5, a guest at 0 is 5 away against 3 and goes there, while one at 3 is 2 away and
    // is spared the step back.
    isShouldMoveToRealPos = glm::distance(Object().WorldPosition(), second) > glm::distance(realTargetPos, second);
}

// The extra leg to the first point comes before the path proper, which goes on with the next call
// after arrival.
void Guest::OnGoNextPath() {
    if (!isShouldMoveToRealPos) return AdvanceOnPath();
    StepTowards(realTargetPos);
    if (IsAt(realTargetPos)) isShouldMoveToRealPos = false;
}

void Guest::SetMovingAnim(MoveType moveType) {
    const std::string& name = AnimationFor(moveType);
    // Without this test the animation would begin again at each call and never get past its start.
    if (name == currentMoveStringAnim) return;
    currentMoveStringAnim = name;
    Restart(kBody, name, true);
}

void Guest::OnMoveComplete(int nodeId) {
    isAtSpot = true;
    Character::OnMoveComplete(nodeId);
    OrderLocation* location = LocationAt(currentNodeId);
    // A node without a spot is the end of the way, and the guest goes back to the pool.
    if (!location) return GuestFactory::Instance()->DeSpawn(Object());

    AnimationAtCurrentLocation(location->stayAtLocationState);
    SortBubbleAt(*location);
    FaceAsAt(*location);
    // Guests who arrive together were all aimed at the same place.
    if (currentOrderLocation && !IsAt(PlaceInRow())) UpdatePositionWhenInQueue();
}

// Needs a current order location. The offset depends on the guest's place in the row, so the
// result changes as others leave.
Vec2 Guest::PlaceInRow() const {
    return cachedTargetPos + currentOrderLocation->GetOffsetForCharacter(this);
}

void Guest::MoveFollowPath() {
    Character::MoveFollowPath();
    // Moving up in the row is only for a guest who stands. One still on its path is steered by
    // that path.
    if (isShouldUpdatePositionAtQueue && !IsMoving() && !IsLevelPaused()) Shuffle();
}

// Relies on currentOrderLocation being set: the flag that leads here is raised only with one, and
// MoveToNode lowers it before changing the location.
void Guest::Shuffle() {
    SortBubbleAt(*currentOrderLocation);
    if (!IsAt(realTargetPos)) return StepTowards(realTargetPos);
    isShouldUpdatePositionAtQueue = false;
    Play(kBody, "idle", true);
}

void Guest::UpdatePositionWhenInQueue() {
    if (!currentOrderLocation) return;
    realTargetPos = PlaceInRow();
    isShouldUpdatePositionAtQueue = true;
    Play(kBody, walkAnimation, true);
}

void Guest::UpdatePositionWhenNotReached() {
    // Only on the last leg, as with 4 points and nodeIndex 3. Earlier, realTargetPos may still be
    // serving the way to the first point.
    if (!currentOrderLocation || pointToMoves.size() != nodeIndex + 1) return;
    realTargetPos = PlaceInRow();
}

void Guest::SortBubbleAt(const OrderLocation& location) {
    orderReception->SetOrderLayer(kFrontBubbleOrder - location.GetGuestIndex(*this));
}

void Guest::FaceAsAt(const OrderLocation& location) {
    if (location.guestFixedFace != FaceFixed::None) Flip(location.guestFixedFace == FaceFixed::Right);
}

// Frees the place held at the old target, so it has to be called before targetNodeId changes.
void Guest::OnGuestChangeTarget() {
    if (targetNodeId == kNone) return;
    if (OrderLocation* location = LocationAt(targetNodeId)) location->KickOutThisGuestIfContain(*this);
}

void Guest::LeaveOrderLocation() {
    // Only once, and not in passing: the spot may be somebody else's by now.
    if (!std::exchange(isAtSpot, false)) return;
    OrderLocation* location = LocationAt(currentNodeId);
    if (!location) return;
    state = GuestState::Leaving;
    location->OnGuestLeave(*this);
}

// Ends the order but not the stay: isAtSpot remains set, so LeaveOrderLocation still reports the
// leaving when the guest walks off.
void Guest::DoneWaiting() {
    state = GuestState::Leaving;
    if (OrderLocation* location = LocationAt(currentNodeId)) location->OnGuestOrderComplete();
}

// Puts a guest into a room without a walk, and so sets by hand what walking and check-in would
// have set. The brain is switched last, when room, mask and order are in place. At other spots
// only the position counts.
void Guest::SetArrivedAtPosition(int nodeID, Vec2 position) {
    Character::SetArrivedAtPosition(nodeID, position);
    isAtSpot = true;
    auto* room = dynamic_cast<BaseRoom*>(LocationAt(nodeID));
    if (!room) return;
    _currentRoom = room;
    _roomIdCheckIn = room->id;
    room->OnGuestLinedUp(*this);
    InsideLocation(room->zIndexInRoom);
    aiBrain->ActiveBrain(BrainStateData::kStayRoom);
}

void Guest::SetNotMoving() {
    Character::SetNotMoving();
    // Counts the guest as standing at the spawn node.
    currentNodeId = MapController::Instance()->GetSpawnPosition();
}

}  // namespace velmora
