#pragma once

#include "engine/core/Event.h"
#include "level/spots/ReceptServerMultiGuestOrderLocation.h"

namespace velmora {

class Room;

/// A reception desk. When the receptionist comes, a front guest with a key pays; for one without, the free rooms glow
/// until the player taps one.
class CheckInLocation : public ReceptServerMultiGuestOrderLocation {
public:
    static constexpr int kCheckOutOrder = -1;
    static constexpr int kNoRoom = -1;

    /// A tap on one of the desks is waiting in the receptionist's queue.
    static bool& IsBeRecepChoosing();

    void Initialized() override;
    int GetNodeId(const Character* character = nullptr) const override { return character ? nodeId : checkInNode; }
    float WaitTime() const override { return _waitTime; }
    int GetGuestIndex(const Guest& guest) const override;

    void OnGuestMoveComplete(Guest& guest) override;
    void GuestStartOrder(Guest& guest) override;
    void SetNextGuestTimer() override;
    void OnGuestEndOrder(Guest& guest) override;
    void OnGuestLeave(Guest& guest) override;

    void ReceptionistMoveComplete() override;
    void OnStaffLeave() override;
    /// Checks the guest out.
    void ServeGuest(Guest& guest) override;
    /// Hands the key of a clean, empty room to the guest for whom the player is choosing.
    void OnRoomTouch(Room& room);
    /// Ends the choice.
    void DisableHightLightRoom();

    bool IsHaveGuestChoosingRoom() const;
    bool IsHaveGuestHere() const { return !_guests.empty(); }
    /// The current orders of the row, front first.
    std::vector<int> GetAllOrderAtRecept() const;
    /// The room that the guest being served has asked for, or `kNoRoom`.
    int GetRoomIdOfServeringGuest() const;

    /// Where the guests line up; the receptionist stands at `nodeId`.
    int checkInNode = 0;
    Event<> On_GuestReachReceiptTable;
    Event<> On_GuestReachChoseRoom;

private:
    void OfferRooms(Guest& guest);

    float _waitTime = 0;
    float _bonusTime = 0;

    BOOST_DESCRIBE_CLASS(CheckInLocation, (ReceptServerMultiGuestOrderLocation), (checkInNode), (), ())
};

}  // namespace velmora
