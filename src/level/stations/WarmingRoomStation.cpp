/*
 * Seats guests by the fire and counts each one's warm time with a pooled ring.
 * GetOffsetForCharacter assigns the seat while the guest walks in, GuestStartOrder starts the
 * ring, and WarmedUp or RemoveGuest gives the ring back. The fire decides whether rings run, and
 * OnGamePause restores that state after the level resumes. listTimeCircle and ringGuests are
 * parallel lists: the same index means the same guest, so both must change together.
 */
#include "level/stations/WarmingRoomStation.h"

#include "level/GamePlayController.h"
#include "level/animation/FreezeCircle.h"
#include "level/guests/Guest.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {

void WarmingRoomStation::Initialized() {
    OrderLocation::Initialized();
    // The fire is out at the start, so rings stay paused until SetEnableFire.
    isActivatingFlame = false;
    if (objFlame) objFlame->SetActive(false);
    ListenToLevel();
}

void WarmingRoomStation::OnEnable() {
    ServerMultiGuestOrderLocation::OnEnable();
    ListenToLevel();
}

void WarmingRoomStation::OnDisable() {
    ServerMultiGuestOrderLocation::OnDisable();
    // The level may already be gone when this is disabled.
    if (const Ref<GamePlayController> level = GamePlayController::Instance()) {
        level->onGamePause.Remove(this, &WarmingRoomStation::OnGamePause);
    }
}

void WarmingRoomStation::ListenToLevel() {
    // The level may come after the hotel's scene; then the set-up of the map subscribes.
    const Ref<GamePlayController> level = GamePlayController::Instance();
    if (!level) return;
    // Initialized and OnEnable both come here; removing first keeps it to one subscription.
    level->onGamePause.Remove(this, &WarmingRoomStation::OnGamePause);
    level->onGamePause.Add(this, &WarmingRoomStation::OnGamePause);
}

Vec2 WarmingRoomStation::GetOffsetForCharacter(const Character* character) const {
    const int index = character ? IndexIn(_guests, *character) : -1;
    // Without a character, or for one who is not on this station's list, there is no seat to give.
    if (index < 0) return Vec2(0);
    Guest& guest = *_guests[index];
    // Asked again on every step of the way in, the guest keeps the seat it was given first.
    for (const WaitingSlot& seat : listWaitingSlots) {
        if (seat.ContainThisGuest(guest)) return seat.positionStay;
    }
    for (WaitingSlot& seat : listWaitingSlots) {
        if (!seat.IsAllowGuestStay()) continue;
        // Asking for the position is what reserves the seat, which is why the list of seats is
        // mutable in this const method.
        seat.ApplyNewGuest(&guest);
        return seat.positionStay;
    }
    // With every seat taken, the guest gets no offset from the station's own position.
    return Vec2(0);
}

void WarmingRoomStation::GuestStartOrder(Guest& guest) {
    ServerMultiGuestOrderLocation::GuestStartOrder(guest);
    // Its behaviour graph may start the order again; one ring counts its warm time.
    if (std::ranges::count(ringGuests, &guest, &Ref<Guest>::Get) > 0) return;
    auto& ring = *timeCirclePool->Spawn().Get<FreezeCircle>();
    listTimeCircle.emplace_back(&ring);
    ringGuests.emplace_back(&guest);
    ring.Initialize(timeToWarm, &guest.Object(), WhileAlive(this, [this, &guest, &ring] { WarmedUp(guest, ring); }), {},
                    TimeCircle::CountDirection::MaxToMin);
    ring.SetOffset(offsetCircle);
    ring.Run();
    ring.SetColor(clrRunning);
    // A guest who sits down while the fire is out starts with a stopped ring in the pause colour.
    if (!isActivatingFlame) SetRunning(ring, false);
}

void WarmingRoomStation::WarmedUp(Guest& guest, FreezeCircle& ring) {
    guest.SetFillSpine(0);
    // The mini order stays open until the show of happiness is over, and the callback is tied to
    // the guest, who may be gone by then.
    guest.ShowHappiness(WhileAlive(&guest, [&guest] { guest._timeLine.isHaveMiniOrder = false; }));
    Release(ring);
}

void WarmingRoomStation::Release(FreezeCircle& ring) {
    const auto found = std::ranges::find(listTimeCircle, &ring, &Ref<FreezeCircle>::Get);
    // A ring that is no longer listed has been given back already.
    if (found == listTimeCircle.end()) return;
    // The guest goes first, because erasing the ring makes its iterator invalid. A ring at index 2
    // takes the guest at index 2 with it.
    ringGuests.erase(ringGuests.begin() + (found - listTimeCircle.begin()));
    listTimeCircle.erase(found);
    timeCirclePool->DeSpawn(ring.Object());
}

void WarmingRoomStation::SetRunning(FreezeCircle& ring, bool isRunning) {
    ring.Pause(!isRunning);
    ring.SetColor(isRunning ? clrRunning : clrPause);
}

void WarmingRoomStation::SetEnableFire() {
    isActivatingFlame = true;
    if (objFlame) objFlame->SetActive(true);
    // Rings go on from where they stopped; the warm time does not start over.
    for (FreezeCircle* ring : listTimeCircle) SetRunning(*ring, true);
}

void WarmingRoomStation::SetDisableFire() {
    isActivatingFlame = false;
    if (objFlame) objFlame->SetActive(false);
    for (FreezeCircle* ring : listTimeCircle) SetRunning(*ring, false);
}

void WarmingRoomStation::OnGamePause(bool isPause) {
    // Resuming the level has resumed every ring.
    if (isPause || isActivatingFlame) return;
    // With the fire out, they have to be stopped again, or guests would warm up without it.
    for (FreezeCircle* ring : listTimeCircle) SetRunning(*ring, false);
}

void WarmingRoomStation::RemoveGuest(Guest& guest) {
    ServerMultiGuestOrderLocation::RemoveGuest(guest);
    const auto seat =
        std::ranges::find_if(listWaitingSlots, [&](const auto& each) { return each.ContainThisGuest(guest); });
    if (seat != listWaitingSlots.end()) seat->OnGuestMovingOut();
    // One who goes before it is warm takes no ring along.
    const auto ring = std::ranges::find(ringGuests, &guest, &Ref<Guest>::Get);
    // The index found in ringGuests picks the ring, so this relies on the two lists being in step.
    if (ring != ringGuests.end()) Release(*listTimeCircle[ring - ringGuests.begin()]);
}

void WarmingRoomStation::KickOutThisGuestIfContain(Guest& guest) {
    ServerMultiGuestOrderLocation::KickOutThisGuestIfContain(guest);
    // Sent elsewhere on its way in, it never arrives to give the seat back.
    if (IndexIn(_guestStayInTable, guest) >= 0) return;
    for (WaitingSlot& seat : listWaitingSlots) {
        if (seat.ContainThisGuest(guest)) seat.OnGuestMovingOut();
    }
}

void WarmingRoomStation::Reset() {
    ServerMultiGuestOrderLocation::Reset();
    // Release is not used here, since it would erase from the list while this loop walks it.
    for (FreezeCircle* ring : listTimeCircle) {
        ring->ResetCounter();
        timeCirclePool->DeSpawn(ring->Object());
    }
    listTimeCircle.clear();
    ringGuests.clear();
    // Guests still on their way in hold seats too, so every seat is freed, not just those with a
    // ring.
    for (WaitingSlot& seat : listWaitingSlots) seat.OnGuestMovingOut();
}

}  // namespace velmora
