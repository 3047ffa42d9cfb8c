/*
 * Notes the guest object's activation when made; a later mismatch means another stay, and gives
 * null.
 */
#include "level/stations/GuestStay.h"

#include "level/guests/Guest.h"

namespace velmora {

GuestStay::GuestStay(Guest& guest) : guest(&guest), activation(guest.Object().Activation()) {}

Guest* GuestStay::Get() const {
    return guest && guest->Object().Activation() == activation ? guest.Get() : nullptr;
}

}  // namespace velmora
