/*
 * Keeps track of the one guest who holds the room, and has the supervisor answer that guest's
 * order. The guest is noted when lined up and again on arrival, and forgotten on leaving or a
 * reset; the order queries all read that one reference.
 */
#include "level/spots/BaseRoom.h"

#include "engine/core/Log.h"
#include "level/guests/Guest.h"
#include "level/staff/Supervisor.h"
#include "shell/audio/AudioAssistant.h"

namespace velmora {

void BaseRoom::Initialized() {
    OrderLocation::Initialized();
    _currentGuest = nullptr;
}

void BaseRoom::ResetLocation() {
    OrderLocation::ResetLocation();
    _currentGuest = nullptr;
}

void BaseRoom::OnGuestLinedUp(Guest& guest) {
    OrderLocation::OnGuestLinedUp(guest);
    _currentGuest = &guest;
}

void BaseRoom::OnGuestMoveComplete(Guest& guest) {
    _currentGuest = &guest;
    if (guest.IsAngry()) guest.SetFaceNormal(true);
    // First, since the guest takes its mask from its room.
    guest.StartCoroutineInRoom(*this);
    guest.InsideLocation(zIndexInRoom);
}

void BaseRoom::OnGuestLeave(Guest& guest) {
    OrderLocation::OnGuestLeave(guest);
    // A guest who leaves late must not clear another who has been noted since.
    if (_currentGuest == &guest) _currentGuest = nullptr;
}

bool BaseRoom::IsCurrentGuestReadyForOrderInRoom() const {
    return _currentGuest && _currentGuest->IsReadyForOrder;
}

int BaseRoom::GetGuestRemainOrder() const {
    // Tested before the guest, so a dirty room gives -1 even while a guest is noted.
    if (state == RoomState::Dirty) return -1;
    return _currentGuest ? _currentGuest->GetRemainOrderInRoom() : 0;
}

bool BaseRoom::HasOrderingGuest() const {
    return _currentGuest && _currentGuest->Object().IsActive() && _currentGuest->IsOrder();
}

void BaseRoom::AnswerOrder() {
    Supervisor& supervisor = *Supervisor::Instance();
    // Needs a current guest, which HasOrderingGuest can confirm beforehand.
    Guest& guest = *_currentGuest;
    const int order = guest.GetCurrentOrder();
    if (supervisor.CanServe(order)) {
        supervisor.Serve(&guest, order);
        // Empty in this class; a kind of room can add its own part here, after the supervisor has
        // served.
        ServeGuest(guest);
        return;
    }
    AudioAssistant::Shot(supervisor.HaveEmptyTray() ? NameSound::MISSING_INGREDIENT : NameSound::ORDER_WRONG);
    Log::Debug("{0} current guest order Id = {1}", Object().name, order);
    supervisor.FailAction(ActionType::Wrong, order);
}

void BaseRoom::AnswerNothingToDo() {
    AudioAssistant::Shot(NameSound::ORDER_WRONG);
    Supervisor::Instance()->FailAction(ActionType::Wrong);
}

}  // namespace velmora
