#pragma once

#include <vector>

#include "level/guests/GuestTimerType.h"
#include "level/spots/Coordinate.h"
#include "level/staff/StaffType.h"

namespace velmora {

BOOST_DEFINE_ENUM_CLASS(FaceFixed, None, Left, Right)
BOOST_DEFINE_ENUM_CLASS(StayAtLocationState, Stand, Sit)

/// A spot where guests order. It is shown once its item is unlocked, and knows the guests who are lined up for it.
class OrderLocation : public Coordinate {
public:
    void Initialized() override;
    void InitTickLocation() override;

    virtual void SetStateUnLock(bool isUnlocked) { Object().SetActive(isUnlocked); }
    /// Shows a newly unlocked spot, once for each hotel and node.
    void CheckUnlockAnim();

    virtual float WaitTime() const { return 0; }
    virtual GuestTimerType GetGuestTimerType(const Guest& /*guest*/) const { return GuestTimerType::Full; }
    /// From the node to where that character is to stand.
    virtual Vec2 GetOffsetForCharacter(const Character* /*character*/) const { return Vec2(0); }
    virtual bool CanGuestMoveHere() const { return true; }
    /// -1 for a guest who is not here.
    virtual int GetGuestIndex(const Guest& guest) const;

    virtual void OnGuestLinedUp(Guest& guest);
    virtual void OnGuestLeave(Guest& guest);
    virtual void KickOutThisGuestIfContain(Guest& guest);
    virtual void ServeGuest(Guest& guest) { RemoveGuest(guest); }
    virtual void RemoveGuest(Guest& guest);
    virtual void OnGuestStartOrder() {}
    virtual void OnGuestOrderComplete() {}
    virtual void ResetLocation() { _guests.clear(); }

    const std::vector<int>& GetOrderList() const { return orderList; }
    bool HaveThisOrder(int orderId) const;

    /// How the staff face when they work here.
    FaceFixed faceFixed = FaceFixed::None;
    /// The item that unlocks the spot, and whose tier gives its times and prices.
    int id = 0;
    StaffType staffType = StaffType::Supervisor;
    FaceFixed guestFixedFace = FaceFixed::None;
    StayAtLocationState stayAtLocationState = StayAtLocationState::Stand;
    std::vector<int> orderList;
    /// It stays as the scene has it until `CheckUnlockAnim` reveals it with a flash.
    bool isShowUnlock = false;

protected:
    using Guests = std::vector<Ref<Guest>>;

    static int IndexIn(const Guests& guests, const Character& character);
    /// Takes out the first occurrence; false when there is none.
    static bool RemoveFrom(Guests& guests, const Guest& guest);

    /// In the order in which they lined up.
    Guests _guests;

private:
    std::string RevealedKey() const;

    BOOST_DESCRIBE_CLASS(OrderLocation, (Coordinate),
                         (faceFixed, id, staffType, guestFixedFace, stayAtLocationState, orderList, isShowUnlock), (),
                         ())
};

}  // namespace velmora
