/*
 * Manages a desk's guests in stages: waiting outside, on the way, and arrived in the row, while
 * the inherited `_guests` holds those lined up. The order of arrival gives each place in the row.
 * When a guest leaves, the others are told to move up, and a free place lets in the next one from
 * outside. A random gap separates two such admissions; `OnFrame` counts it down and keeps trying.
 */
#include "level/spots/ServerMultiGuestOrderLocation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "level/GamePlayController.h"
#include "level/guests/Guest.h"

namespace velmora {
namespace {

constexpr Vec2 kOffsetForNobody{0.5f, 0};

}  // namespace

Guest* ServerMultiGuestOrderLocation::GetTableGuestFirstAvailableToOrder() const {
    for (Guest* guest : _guestStayInTable) {
        // Guests on their way out are passed over: if A is leaving and B stands behind, B is the
        // front guest and gets the full timer.
        if (guest && !guest->IsLeaving()) return guest;
    }
    return nullptr;
}

GuestTimerType ServerMultiGuestOrderLocation::GetGuestTimerType(const Guest& guest) const {
    return &guest == GetTableGuestFirstAvailableToOrder() ? GuestTimerType::Full : GuestTimerType::Mini;
}

Vec2 ServerMultiGuestOrderLocation::GetOffsetForCharacter(const Character* character) const {
    if (!character) return kOffsetForNobody;
    if (IndexIn(_guests, *character) < 0) return Vec2(0);

    const int index = IndexIn(_guestStayInTable, *character);
    // A guest in the row stands at its index, and one still walking aims for the place behind the
    // last. With four in the row and a spacing of 0.4, the fourth stands 0.4 * 3 = 1.2 from the
    // desk and a newcomer heads for 0.4 * 4 = 1.6.
    const int place = index >= 0 ? std::min(index, maxGuestInRow) : static_cast<int>(_guestStayInTable.size());
    // With no fixed facing, the row extends to the side on which the guest is now. Otherwise
    // guests who face left line up to the right of the desk, and the others to the left.
    const bool rowRunsRight = guestFixedFace == FaceFixed::None
                                  ? character->Object().WorldPosition().x > Object().WorldPosition().x
                                  : guestFixedFace == FaceFixed::Left;
    const float distance = BaseOffsetEachGuest * static_cast<float>(place);
    return {rowRunsRight ? distance : -distance, 0};
}

bool ServerMultiGuestOrderLocation::IsFullGuestCanGoHere() const {
    // Walking guests already claim a place, so that no more are sent than fit. With a limit of 5,
    // three in the row and two on the way make it full.
    return std::ssize(_guestStayInTable) + std::ssize(_listGuestOnTheWayToRowButNotReach) >= maxGuestInRow;
}

void ServerMultiGuestOrderLocation::AddToQueue(Guest& guest) {
    queueGuestMustWaitingOutside.emplace_back(&guest);
}

void ServerMultiGuestOrderLocation::AddToListOnTheWay(Guest& guest) {
    _listGuestOnTheWayToRowButNotReach.emplace_back(&guest);
}

void ServerMultiGuestOrderLocation::OnGuestMoveComplete(Guest& guest) {
    // The newcomer joins the row before the others are relocated, so that those still walking aim
    // one place further back.
    _guestStayInTable.emplace_back(&guest);
    RemoveFrom(_listGuestOnTheWayToRowButNotReach, guest);
    guest.state = Guest::GuestState::WaitingInMiddleOfQueue;
    RelocateAllGuestsAfterReaching();
}

void ServerMultiGuestOrderLocation::RelocateAllGuestsAfterReaching() {
    for (Guest* guest : _guests) {
        if (guest && IndexIn(_guestStayInTable, *guest) < 0) guest->UpdatePositionWhenNotReached();
    }
}

void ServerMultiGuestOrderLocation::OnGuestLeave(Guest& guest) {
    // Whether or not it is still lined up: one that was kicked out holds its place in the row until now.
    RemoveGuest(guest);
    RelocateAllGuestsAfterLeaving();
    SetNextGuestTimer();
}

void ServerMultiGuestOrderLocation::RelocateAllGuestsAfterLeaving() {
    for (Guest* guest : _guests) {
        if (!guest) continue;
        const bool isWaitingInRow = !guest->IsLeaving() && IndexIn(_guestStayInTable, *guest) >= 0;
        isWaitingInRow ? guest->UpdatePositionWhenInQueue() : guest->UpdatePositionWhenNotReached();
    }
}

void ServerMultiGuestOrderLocation::RemoveGuest(Guest& guest) {
    OrderLocation::RemoveGuest(guest);
    // Only a guest who really stood in the row frees a place, so removing one who was still
    // walking admits nobody from here.
    if (RemoveFrom(_guestStayInTable, guest)) CheckIfWaitingOutsideGuestCanGo();
}

void ServerMultiGuestOrderLocation::KickOutThisGuestIfContain(Guest& guest) {
    OrderLocation::KickOutThisGuestIfContain(guest);
    RemoveFrom(_listGuestOnTheWayToRowButNotReach, guest);
    RemoveFrom(queueGuestMustWaitingOutside, guest);
}

void ServerMultiGuestOrderLocation::CheckIfWaitingOutsideGuestCanGo() {
    if (queueGuestMustWaitingOutside.empty() || counterForNextWaitingGuset > 0 || IsFullGuestCanGoHere()) return;
    // The row also empties when the clock ends, and then everyone is bound for the exit.
    const GamePlayController& level = *GamePlayController::Instance();
    if (level.gameState != GameState::Play || level.IsTimeOver()) return;

    // An own reference is needed, because the erase below destroys the one in the list.
    const Ref<Guest> guest = queueGuestMustWaitingOutside.front();
    queueGuestMustWaitingOutside.erase(queueGuestMustWaitingOutside.begin());
    // Between 2 and 4 seconds by default. Until it has run down, the first test above turns
    // further calls away, so several free places fill one after another.
    counterForNextWaitingGuset = Random::Shared().Range(minWaitTimeEachGuest, maxWaitTimeEachGuest);
    if (guest) guest->MoveToTargetNodeId();
}

void ServerMultiGuestOrderLocation::OnFrame() {
    if (counterForNextWaitingGuset > 0) counterForNextWaitingGuset -= Time::Delta();
    // Not only on a removal: the row may have emptied while the gap was running.
    CheckIfWaitingOutsideGuestCanGo();
}

void ServerMultiGuestOrderLocation::Reset() {
    OrderLocation::Reset();
    // A gap left over from the previous round would delay the first guest waiting outside in the
    // next.
    counterForNextWaitingGuset = 0;
    queueGuestMustWaitingOutside.clear();
    _listGuestOnTheWayToRowButNotReach.clear();
}

}  // namespace velmora
