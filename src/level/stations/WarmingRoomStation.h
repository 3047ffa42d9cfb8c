#pragma once

#include "level/spots/ServerMultiGuestOrderLocation.h"
#include "level/spots/WaitingSlot.h"

namespace velmora {

class FreezeCircle;
class MiniPool;

/// The seats by the fire where a frozen guest warms up before going to the desk. Each has a ring that counts its warm
/// time, and stands still while the fire is out. Nobody pays here and the staff have nothing to do.
class WarmingRoomStation : public ServerMultiGuestOrderLocation {
public:
    void Initialized() override;
    void Reset() override;
    /// Seats a guest who comes here: the first free seat is its own until it leaves.
    Vec2 GetOffsetForCharacter(const Character* character) const override;
    void RemoveGuest(Guest& guest) override;
    void KickOutThisGuestIfContain(Guest& guest) override;
    /// Seated guests keep their seats when another leaves.
    void RelocateAllGuestsAfterLeaving() override {}
    void GuestStartOrder(Guest& guest) override;

    /// Called by the fireplace.
    void SetEnableFire();
    void SetDisableFire();
    void OnGamePause(bool isPause);

    bool IsFireBurning() const { return isActivatingFlame; }
    const std::vector<Ref<FreezeCircle>>& Rings() const { return listTimeCircle; }
    const std::vector<WaitingSlot>& Seats() const { return listWaitingSlots; }

    float timeToWarm = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ListenToLevel();
    void WarmedUp(Guest& guest, FreezeCircle& ring);
    void Release(FreezeCircle& ring);
    void SetRunning(FreezeCircle& ring, bool isRunning);

    OptionalRef<SceneObject> objFlame;
    bool isActivatingFlame = false;
    std::vector<Ref<FreezeCircle>> listTimeCircle;
    /// The guest whose warm time each ring counts.
    std::vector<Ref<Guest>> ringGuests;
    mutable std::vector<WaitingSlot> listWaitingSlots;
    Color clrRunning{1, 0.55f, 0.2f, 1};
    Color clrPause{0.55f, 0.8f, 1, 1};
    Ref<MiniPool> timeCirclePool;
    Vec2 offsetCircle{0, 1.2f};

    BOOST_DESCRIBE_CLASS(WarmingRoomStation, (ServerMultiGuestOrderLocation), (timeToWarm), (),
                         (objFlame, listWaitingSlots, clrRunning, clrPause, timeCirclePool, offsetCircle))
};

}  // namespace velmora
