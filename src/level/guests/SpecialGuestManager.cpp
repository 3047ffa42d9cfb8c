/*
 * Runs the special guest through a level. The start of a level picks a spawn time and listens to
 * the clock; when the clock reaches that time, the guest is given its orders, look, brain and room
 * and set going. The end of the countdown skips an order in progress, and the end of the game
 * sends the guest away. One guest object serves every level, so isSpawnedGuest records whether it
 * was sent in this one, and a guest still active is dismissed before the object is used again.
 */
#include "level/guests/SpecialGuestManager.h"

#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "level/GamePlayController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestDifficult.h"
#include "level/guests/GuestFactory.h"
#include "level/map/MapController.h"
#include "level/orders/PriceCombinations.h"
#include "level/spots/SpecialRoom.h"
#include "shell/utilities/Utils.h"

namespace velmora {
namespace {

// Both the search for price combinations and the case of a single order use this count.
constexpr int kOrders = 4;

}  // namespace

void SpecialGuestManager::OnStart() {
    const auto map = MapController::Instance();
    map->onGameStart.Add(this, &SpecialGuestManager::OnGameStart);
    map->onGameCountDone.Add(this, &SpecialGuestManager::OnGameCountDone);
    const auto level = GamePlayController::Instance();
    level->OnGameReallyEnd.Add(this, &SpecialGuestManager::OnGameEnd);
    // The spawner holds still only the guests of its pool.
    level->onGamePause.Add(this, [this](bool isPause) {
        if (IsGuestHere()) specialGuest->SetStateAniamtionPause(isPause);
    });
}

// Either controller may already be gone when the scene closes, so each is tested first. The
// clock's handler is removed too, as a level can end before the guest was due. The pause handler
// is a lambda with no method to name, hence RemoveAll.
void SpecialGuestManager::OnDestroy() {
    if (const auto map = MapController::Instance()) {
        map->onGameStart.Remove(this, &SpecialGuestManager::OnGameStart);
        map->onGameCountDone.Remove(this, &SpecialGuestManager::OnGameCountDone);
    }
    if (const auto level = GamePlayController::Instance()) {
        level->OnGameReallyEnd.Remove(this, &SpecialGuestManager::OnGameEnd);
        level->onGamePause.RemoveAll(this);
        level->On_TimeRemain.Remove(this, &SpecialGuestManager::CheckSpawnSpecialGuest);
    }
}

void SpecialGuestManager::OnGameStart() {
    // One who is still on the way out of a level left a moment ago.
    if (specialGuest->Object().IsActiveSelf()) Dismiss();
    isSpawnedGuest = false;
    const auto level = GamePlayController::Instance();
    // A level restarted before the guest was due still has its handler on the clock. Removing it
    // first keeps a second one from being added, and leaves none when the room is locked.
    level->On_TimeRemain.Remove(this, &SpecialGuestManager::CheckSpawnSpecialGuest);
    if (!GameDataManager::Instance()->IsItemUnlock(_specialRoom->id)) return;

    _timelineSpawn = Random::Shared().Range(MIN_TIME_SPAWN, MAX_TIME_SPAWN);
    level->On_TimeRemain.Add(this, &SpecialGuestManager::CheckSpawnSpecialGuest);
}

// With a spawn time of 10.7, a call with 10.6 does nothing and the first call at 10.7 or later
// goes on. The handler then takes itself off the clock, so it acts once a level; if the tutorial
// has already sent the guest, nothing more is spawned.
void SpecialGuestManager::CheckSpawnSpecialGuest(float timeline) {
    if (timeline < _timelineSpawn) return;
    GamePlayController::Instance()->On_TimeRemain.Remove(this, &SpecialGuestManager::CheckSpawnSpecialGuest);
    if (!isSpawnedGuest) SpawnGuest();
}

// Works on prices first and orders second. For a target of 100, prices of 10, 20, 30 and 40 would
// be one fitting combination; one is drawn at random, shuffled, and each price is exchanged for a
// random order that costs that much.
std::vector<int> SpecialGuestManager::ChooseOrders() const {
    const std::optional<int> target = _specialGuestData->TargetAfter(UserDataManager::GetCurrentLevel());
    if (!target) return {};

    const std::map<int, std::vector<int>> byPrice = GamePlayController::Instance()->OrdersByPlanPrice();
    // With a single order to choose from there is nothing to combine, so it is asked for four
    // times, whatever the target.
    if (byPrice.size() == 1 && byPrice.begin()->second.size() == 1) {
        return std::vector<int>(kOrders, byPrice.begin()->second.front());
    }
    std::vector<int> prices;
    prices.reserve(byPrice.size());
    for (const auto& [price, orders] : byPrice) prices.push_back(price);
    std::vector<std::vector<int>> combinations;
    std::vector<int> members;
    FindNumbers(combinations, prices, *target, 0, kOrders, members);
    if (combinations.empty()) {
        Log::Error("Data loi roi");
        return {};
    }

    std::vector<int> chosen = Utils::GetRandom(combinations);
    Utils::Shuffle(chosen);
    // The same element is read as a price and overwritten with an order id. The lookup by at()
    // relies on the prices being keys of this map.
    for (int& price : chosen) price = Utils::GetRandom(byPrice.at(price));
    return chosen;
}

void SpecialGuestManager::SpawnGuest() {
    // Set before the orders are known, so that a forced spawn that finds none also keeps the clock
    // from trying again in this level.
    isSpawnedGuest = true;
    const SpawnTimeLine entry{.spawnTime = _timelineSpawn,
                              .hardOrder = 0,
                              .ordersInRoom = ChooseOrders(),
                              .difficulty = static_cast<int>(GuestDifficult::EASY)};
    if (entry.ordersInRoom.empty()) return;

    // The tutorial may send it while it is here already.
    if (specialGuest->Object().IsActiveSelf()) Dismiss();
    Guest& guest = *specialGuest;
    guest.Object().SetWorldPosition(GamePlayController::Instance()->GetSpawnPosition());
    // Taken only once there are orders and any earlier guest has been dismissed, so an early
    // return leaves no look to hand back.
    Asset<Rig> look = GuestFactory::Instance()->GetGuestSkeletonDataAsset();
    guest.Object().SetActive(true);
    guest.Initialized(entry, std::move(look));
    guest.UpdateBrain(brainOfGuest);
    guest._roomIdCheckIn = _specialRoom->id;
    guest.roomNodeId = _specialRoom->GetNodeId(&guest);
    // Comes last, when the orders, the brain and the room to head for are all in place.
    guest.StartAction();
}

// The flag alone is not enough, as it stays set after the guest has left, until the next level
// starts.
bool SpecialGuestManager::IsGuestHere() const {
    return isSpawnedGuest && specialGuest->Object().IsActive();
}

void SpecialGuestManager::OnGameCountDone() {
    // The end of the clock and the decision after it both come here; only an order in progress is skipped.
    if (IsGuestHere() && specialGuest->IsOrder()) specialGuest->SkipCurrentOrderSupervisor();
}

void SpecialGuestManager::OnGameEnd() {
    if (!IsGuestHere()) return;
    // At the exit the spawner takes it off the level, and takes back its look.
    specialGuest->SendAway(MapController::Instance()->despawnNodeId);
}

// Leaves isSpawnedGuest alone: OnGameStart clears it afterwards, while SpawnGuest needs it to stay
// set.
void SpecialGuestManager::Dismiss() {
    GuestFactory::Instance()->DeSpawn(specialGuest->Object());
}

void SpecialGuestManager::Check(const ContentNode& at) const {
    if (!brainOfGuest) at.Fail("expected the special guest's behaviour graph in brainOfGuest");
    if (!_specialGuestData) at.Fail("expected the special guest's targets in _specialGuestData");
}

Vec2 SpecialGuestManager::GetGuestPosition() const {
    return specialGuest->Object().WorldPosition();
}

}  // namespace velmora
