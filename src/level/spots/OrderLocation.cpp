/*
 * Decides when an order spot becomes visible and keeps the guests lined up for it in order. At the
 * start a locked spot is hidden, and an unlocked one is shown unless its reveal is still due.
 * `CheckUnlockAnim` makes that reveal and remembers it in the player's preferences. The list
 * helpers compare guests by identity and are shared with the derived desks.
 */
#include "level/spots/OrderLocation.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "level/guests/Guest.h"
#include "level/staff/TickLocation.h"
#include "level/stations/Upgradeable.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {
namespace {

constexpr const char* KEY_CHECK_SHOW_UNLOCKED = "KEY_ORDER_LOCATION_SHOW_UNLOCKED_HOTEL_{0}_Node_ID_{1}";

}  // namespace

void OrderLocation::Initialized() {
    Coordinate::Initialized();
    if (!GameDataManager::Instance()->IsItemUnlock(id)) {
        SetStateUnLock(false);
    } else if (!isShowUnlock || PlayerPrefs::HasKey(RevealedKey())) {
        SetStateUnLock(true);
    }
}

void OrderLocation::InitTickLocation() {
    Coordinate::InitTickLocation();
    tick->Initialized(staffType);
}

void OrderLocation::CheckUnlockAnim() {
    if (!GameDataManager::Instance()->IsItemUnlock(id) || PlayerPrefs::HasKey(RevealedKey())) return;
    // Stored before the early return below, so a spot without a flash also counts as revealed and
    // later calls stop at the first line.
    PlayerPrefs::SetInt(RevealedKey(), 1);
    SetStateUnLock(true);
    if (!isShowUnlock) return;
    for (Upgradeable* part : Object().GetAllBelow<Upgradeable>()) part->Unlock();
}

std::string OrderLocation::RevealedKey() const {
    return fmt::format(KEY_CHECK_SHOW_UNLOCKED, UserDataManager::GetCurrentLocation(), GetNodeId());
}

int OrderLocation::GetGuestIndex(const Guest& guest) const {
    return IndexIn(_guests, guest);
}

void OrderLocation::OnGuestLinedUp(Guest& guest) {
    _guests.emplace_back(&guest);
}

void OrderLocation::OnGuestLeave(Guest& guest) {
    RemoveGuest(guest);
}

void OrderLocation::KickOutThisGuestIfContain(Guest& guest) {
    RemoveFrom(_guests, guest);
}

void OrderLocation::RemoveGuest(Guest& guest) {
    RemoveFrom(_guests, guest);
}

bool OrderLocation::HaveThisOrder(int orderId) const {
    return std::ranges::count(orderList, orderId) > 0;
}

int OrderLocation::IndexIn(const Guests& guests, const Character& character) {
    const auto found = std::ranges::find_if(guests, [&](const Guest* each) { return each == &character; });
    // In a list of A, B, C, the guest B gives 1 and a stranger gives -1.
    return found == guests.end() ? -1 : static_cast<int>(found - guests.begin());
}

bool OrderLocation::RemoveFrom(Guests& guests, const Guest& guest) {
    const int index = IndexIn(guests, guest);
    if (index >= 0) guests.erase(guests.begin() + index);
    return index >= 0;
}

}  // namespace velmora
