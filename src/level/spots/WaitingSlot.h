/*
 * Pairs a waiting position with the guest who occupies it, if there is one.
 */
#pragma once

#include <boost/describe.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

class Guest;

/// A place for one guest.
struct WaitingSlot {
    // Replaces an occupant without a test, so ask `IsAllowGuestStay` first.
    void ApplyNewGuest(Ref<Guest> guest) { currentGuestStayHere = std::move(guest); }
    bool ContainThisGuest(const Guest& guest) const { return currentGuestStayHere.Get() == &guest; }
    void OnGuestMovingOut() { currentGuestStayHere = nullptr; }
    bool IsAllowGuestStay() const { return !currentGuestStayHere; }

    Ref<Guest> currentGuestStayHere;
    Vec2 positionStay{0};
};
// Only the position is described; the occupant changes during play.
BOOST_DESCRIBE_STRUCT(WaitingSlot, (), (positionStay))

}  // namespace velmora
