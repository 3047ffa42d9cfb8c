#pragma once

#include "level/spots/OrderLocation.h"

namespace velmora {

class Mask;

BOOST_DEFINE_ENUM_CLASS(RoomState, CleanAndEmpty, Full, Dirty)

/// A room for one guest at a time, whose orders the supervisor brings.
class BaseRoom : public OrderLocation {
public:
    void Initialized() override;
    void ResetLocation() override;
    void OnGuestLinedUp(Guest& guest) override;
    void OnGuestMoveComplete(Guest& guest) override;
    void ServeGuest(Guest& /*guest*/) override {}
    void OnGuestLeave(Guest& guest) override;

    virtual void SetRoomSleep(bool /*enable*/) {}
    virtual bool IsCurrentGuestReadyForOrderInRoom() const;

    /// From the moment that it sets out for the room until it leaves; else null.
    Guest* GetCurrentGuest() const { return _currentGuest.Get(); }
    /// -1 for a dirty room.
    int GetGuestRemainOrder() const;
    /// Its guest's bubble is running.
    bool HasOrderingGuest() const;

    RoomState state = RoomState::CleanAndEmpty;
    /// What the room's tier adds to the green phase of each order.
    float orderTimeExtra = 0;
    /// The sort order of a guest inside.
    int zIndexInRoom = 0;
    /// What a guest inside is drawn within.
    OptionalRef<Mask> guestMask;

protected:
    /// The supervisor's answer to the guest's running order: he serves it, or shows what is missing.
    void AnswerOrder();
    /// His answer when there is nothing to do here.
    static void AnswerNothingToDo();

    Ref<Guest> _currentGuest;

private:
    BOOST_DESCRIBE_CLASS(BaseRoom, (OrderLocation), (zIndexInRoom, guestMask), (), ())
};

}  // namespace velmora
