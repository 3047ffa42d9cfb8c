#pragma once

#include "level/spots/OrderLocation.h"

namespace velmora {

/// A desk with a row of guests, served in the order of their arrival. A guest who finds the row full waits where it
/// is, and is sent in later.
class ServerMultiGuestOrderLocation : public OrderLocation {
public:
    void OnGuestMoveComplete(Guest& guest) override;
    void Reset() override;
    GuestTimerType GetGuestTimerType(const Guest& guest) const override;
    void KickOutThisGuestIfContain(Guest& guest) override;
    Vec2 GetOffsetForCharacter(const Character* character) const override;
    void OnGuestLeave(Guest& guest) override;
    void RemoveGuest(Guest& guest) override;

    virtual void RelocateAllGuestsAfterLeaving();
    void RelocateAllGuestsAfterReaching();
    virtual void OnGuestEndOrder(Guest& /*guest*/) {}
    virtual void GuestStartOrder(Guest& /*guest*/) {}
    virtual void SetNextGuestTimer() {}

    virtual bool IsFullGuestCanGoHere() const;
    virtual void AddToQueue(Guest& guest);
    void AddToListOnTheWay(Guest& guest);
    void CheckIfWaitingOutsideGuestCanGo();

    /// The front guest: the first of the row who is not leaving, or null.
    Guest* GetTableGuestFirstAvailableToOrder() const;
    const std::vector<Ref<Guest>>& Row() const { return _guestStayInTable; }
    size_t CountWaitingOutside() const { return queueGuestMustWaitingOutside.size(); }

    /// Between two places of the row.
    float BaseOffsetEachGuest = 0.4f;
    /// Those on their way count too.
    int maxGuestInRow = 5;
    /// The seconds between two guests sent in from outside.
    float minWaitTimeEachGuest = 2;
    float maxWaitTimeEachGuest = 4;
    Ref<Guest> guestSelected;

protected:
    void OnFrame() override;

    /// Those who have arrived.
    Guests _guestStayInTable;

private:
    Guests queueGuestMustWaitingOutside;
    Guests _listGuestOnTheWayToRowButNotReach;
    float counterForNextWaitingGuset = 0;

    BOOST_DESCRIBE_CLASS(ServerMultiGuestOrderLocation, (OrderLocation),
                         (BaseOffsetEachGuest, maxGuestInRow, minWaitTimeEachGuest, maxWaitTimeEachGuest), (), ())
};

}  // namespace velmora
