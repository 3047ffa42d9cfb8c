/*
 * Runs a place whose swing moves by itself until a guest arrives. Taps matter only while that
 * guest is ordering, and the supervisor then answers the order. Once the order is received, the
 * guest goes back to its standing or sitting animation.
 */
#include "level/spots/SpecialRoom.h"

#include "engine/skeleton/Skeleton.h"
#include "level/guests/Guest.h"
#include "level/staff/Supervisor.h"

namespace velmora {
namespace {

constexpr float kSwingStopSeconds = 0.1f;

}  // namespace

void SpecialRoom::Initialized() {
    BaseRoom::Initialized();
    _animationXichDu->SetAnimation(0, animMovingXichDu, true);
    // Nothing here changes this state again, so the place skips the cleaning cycle.
    state = RoomState::Full;
}

void SpecialRoom::OnTouch() {
    if (HasOrderingGuest()) Supervisor::Instance()->TouchCoordinate(this);
}

void SpecialRoom::OnGuestMoveComplete(Guest& guest) {
    BaseRoom::OnGuestMoveComplete(guest);
    _animationXichDu->SetEmptyAnimation(0, kSwingStopSeconds);
}

void SpecialRoom::SupervisorMoveComplete() {
    HasOrderingGuest() ? AnswerOrder() : AnswerNothingToDo();
}

void SpecialRoom::ServeGuest(Guest& /*guest*/) {
    _currentGuest->ReceiveOrder([guest = _currentGuest, stay = stayAtLocationState] {
        guest->ClearAnim();
        guest->AnimationAtCurrentLocation(stay);
    });
}

}  // namespace velmora
