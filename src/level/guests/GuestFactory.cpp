/*
 * Draws a sorted timeline of guests for a level, spawns them as the level's time passes and tracks
 * who is still there. Initialized has to run first, since every spawn takes the entry at
 * _spawnCount, and a level counts as out of guests once _spawnCount reaches _totalGuest.
 * _currentGuest holds guests not yet counted out, while the pool's active objects are those still
 * on screen, so the two can differ. Looks are handed out as indices in listSpawnedIndex and given
 * back in DeSpawn.
 */
#include "level/guests/GuestFactory.h"

#include <numeric>

#include "data/GameDataManager.h"
#include "engine/scene/Scenes.h"
#include "level/GamePlayController.h"
#include "level/brain/BrainStateData.h"
#include "level/guests/Guest.h"
#include "shell/utilities/Utils.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {
namespace {

constexpr std::array kExtraGuestTimes{0.0f, 0.5f, 1.0f};
constexpr float kTutorialSleep = 2;

}  // namespace

void GuestFactory::Initialized(int totalGuest, const std::vector<SpawnInfo>& spawnInfos,
                               const std::vector<GuestOrderData>& arrayOrderOfLevel) {
    // The old guests go first, because DeSpawn finds their looks through Looks() and
    // listSpawnedIndex, which still belong to the last level here. GetCurrentGuest returns a copy,
    // so the pool may change during the loop.
    for (Guest* guest : GetCurrentGuest()) DeSpawn(guest->Object());
    listSpawnedIndex.clear();
    _currentGuest.clear();
    _reachedReceiptCount = _spawnCount = 0;
    _roomsAskedFor.clear();
    const HotelInfo& hotel = GameDataManager::Instance()->GetHotelInfo();
    brainOfGuest = hotel.brainOfGuest.Load();
    looks = hotel.guestLooks.path.empty() ? skeletonData : hotel.guestLooks.Load();

    // The application's generator, seeded once for the whole run, so that a seed and the same taps replay a level.
    Random& random = Random::Shared();
    _spawnInfos = spawnInfos;
    _spawnTimeLines.clear();
    for (const SpawnInfo& window : _spawnInfos) {
        _spawnTimeLines.push_back({.spawnTime = random.Range(window.minStartTime, window.maxStartTime),
                                   .hardOrder = random.Range(window.minHardOrder, window.maxHardOrder),
                                   .difficulty = window.customerDifficulty});
    }
    // Sorted by time, since TimeCountDownCallback looks only at the next entry. A late entry in
    // front would hold back all those behind it. Equal times keep the order of their windows.
    std::ranges::stable_sort(_spawnTimeLines, {}, &SpawnTimeLine::spawnTime);
    // Never more than the timeline holds, so that IsOutOfGuestSpawn turns true before _spawnCount
    // can run past its end. With 12 guests asked for and 10 windows, 10 come.
    _totalGuest = std::min(totalGuest, static_cast<int>(_spawnTimeLines.size()));

    if (arrayOrderOfLevel.empty()) return;
    // Orders are paired after the sort, so the first plan goes to the earliest guest and not to
    // the first window. Guests beyond the plan's end keep no room orders.
    for (size_t i = 0; i < std::min(_spawnTimeLines.size(), arrayOrderOfLevel.size()); ++i) {
        _spawnTimeLines[i].ordersInRoom = arrayOrderOfLevel[i].listOrders;
    }
    MarkMiniOrders(GamePlayController::Instance()->Level().amountOrderBeforeRoom);
}

// Draws guests without repetition: the list holds indices into the timeline, and each drawn one is
// taken out. An amount above the number of guests marks them all and stops.
void GuestFactory::MarkMiniOrders(int amount) {
    std::vector<int> unmarked(_spawnTimeLines.size());
    std::iota(unmarked.begin(), unmarked.end(), 0);
    for (; amount > 0 && !unmarked.empty(); --amount) {
        const int drawn = Utils::GetRandom(unmarked);
        _spawnTimeLines[drawn].isHaveMiniOrder = true;
        std::erase(unmarked, drawn);
    }
}

// Appends three guests to a level whose spawning has ended. If 7 of 10 had come when DeSpawnAll
// ran, _totalGuest is 7, the timeline is cut to 7 entries, and the new ones land at 7, 8 and 9,
// just where _spawnCount points next.
void GuestFactory::Add3Guest(int difficult) {
    // Those whom the clock's end dropped do not come after all.
    _spawnTimeLines.resize(_totalGuest);
    const std::vector<int> orders = GameDataManager::Instance()->GetAllUnlockedOrderInRoomId();
    for (const float time : kExtraGuestTimes) {
        SpawnTimeLine& entry = _spawnTimeLines.emplace_back(SpawnTimeLine{.spawnTime = time, .difficulty = difficult});
        if (!orders.empty()) entry.ordersInRoom = {Utils::GetRandom(orders)};
        ++_totalGuest;
    }
}

// One guest for each call, so two who are due at the same moment enter on successive calls. The
// test for the end comes first because it guards the index.
void GuestFactory::TimeCountDownCallback(float time) {
    if (IsOutOfGuestSpawn() || time < _spawnTimeLines[_spawnCount].spawnTime) return;
    SpawnGuest(_spawnTimeLines[_spawnCount]).StartAction();
}

// Counts the guest as spawned and as present, which is what CountOut and IsOutOfGuestSpawn later
// compare. The caller starts the brain, and so can still set defaults before that.
Guest& GuestFactory::SpawnGuest(const SpawnTimeLine& timeLine) {
    Guest& guest = *guestPool->Spawn().Get<Guest>();
    guest.Object().SetWorldPosition(GamePlayController::Instance()->GetSpawnPosition());
    guest.Initialized(timeLine, GetGuestSkeletonDataAsset());
    guest.UpdateBrain(brainOfGuest);
    ++_spawnCount;
    _currentGuest.push_back(&guest);
    return guest;
}

// Counts by look and not by index, so a look listed twice in the table is counted under both
// indices.
int GuestFactory::CountWearing(const Asset<Rig>& look) const {
    return static_cast<int>(
        std::ranges::count(listSpawnedIndex, look, [&](int index) { return Looks().assets[index]; }));
}

const GuestSkeletonData& GuestFactory::Looks() const {
    return looks ? *looks : *skeletonData;
}

// Draws among the looks nobody wears. With 5 looks and 0 and 2 in use, the draw is among 1, 3 and
// 4. Once all are worn the whole list stays, and looks repeat. The drawn index is noted once per
// call, so each call needs one DeSpawn to free it.
Asset<Rig> GuestFactory::GetGuestSkeletonDataAsset() {
    std::vector<int> choice(Looks().assets.size());
    std::iota(choice.begin(), choice.end(), 0);
    const auto isWorn = [this](int index) { return std::ranges::count(listSpawnedIndex, index) > 0; };
    if (!std::ranges::all_of(choice, isWorn)) std::erase_if(choice, isWorn);
    return Looks().assets.at(listSpawnedIndex.emplace_back(Utils::GetRandom(choice)));
}

void GuestFactory::DeSpawn(SceneObject& object) {
    // A second call must stop here, or it would free the look of another guest who wears the same
    // one.
    if (!object.IsActiveSelf()) return;
    Guest& guest = *object.Get<Guest>();
    guest.Withdraw();
    const auto worn =
        std::ranges::find(listSpawnedIndex, guest.GetDataAsset(), [&](int index) { return Looks().assets[index]; });
    // Erases a single entry, so that others in the same look keep theirs.
    if (worn != listSpawnedIndex.end()) listSpawnedIndex.erase(worn);
    // The special guest belongs to its hotel's scene.
    if (!guestPool->Contains(&object)) return object.SetActive(false);
    guestPool->DeSpawn(object);
}

// Ends the spawning by lowering _totalGuest to those already in. _currentGuest is emptied before
// anyone is sent away, so that CountOut ignores these guests and cannot end the level a second
// time. Guests already on their way out keep their walk.
void GuestFactory::DeSpawnAll(int nodeId, bool force) {
    _totalGuest = _spawnCount;
    _currentGuest.clear();
    for (Guest* guest : GetCurrentGuest()) {
        guest->SetStateAniamtionPause(false);
        guest->StopAction();
        if (!guest->IsMovingToRoot()) guest->SendAway(nodeId);
    }
    if (!force) GamePlayController::Instance()->GuestMoveOutAll();
}

// The erase doubles as the guard: a guest who was counted before, or dropped by DeSpawnAll,
// removes nothing and changes nothing. An empty hotel ends the level only if nobody is still to
// come.
void GuestFactory::CountOut(const Guest& guest) {
    if (std::erase(_currentGuest, &guest) == 0) return;
    if (_currentGuest.empty() && IsOutOfGuestSpawn()) GamePlayController::Instance()->GuestMoveOutAll();
}

void GuestFactory::OnGuestReachReceiption() {
    // Tells how many have yet to reach the desk: with 10 guests, the third arrival reports 7.
    GamePlayController::Instance()->OnGuestReachReceiption(_totalGuest - ++_reachedReceiptCount);
}

std::vector<Guest*> GuestFactory::GetCurrentGuest() const {
    std::vector<Guest*> guests;
    for (const SceneObject* object : guestPool->GetAllActive()) guests.push_back(object->Get<Guest>());
    return guests;
}

void GuestFactory::PauseAllGuest() {
    for (Guest* guest : GetCurrentGuest()) guest->SetStateAniamtionPause(true);
}

void GuestFactory::ResumeAllGuest() {
    for (Guest* guest : GetCurrentGuest()) guest->SetStateAniamtionPause(false);
}

// Searches the scenes and not the pool, so that a guest who is not pooled gets the time as well.
void GuestFactory::ResetTimeWaitAll() {
    for (Guest* guest : Scenes::FindAll<Guest>()) {
        if (!guest->IsOrder()) continue;
        guest->ResetTimeOrder();
        guest->ShowHappiness();
    }
}

// Takes the next entry whatever its time. The fixed room and the short stay are set before the
// brain starts, so that it finds them. With the timeline used up, at() throws.
Guest& GuestFactory::ForceSpawnGuest(int defaultRoomId) {
    Guest& guest = SpawnGuest(_spawnTimeLines.at(_spawnCount));
    guest.SetDefaultRoomChoose(defaultRoomId);
    guest.SetDefaultTimeInRoom(kTutorialSleep);
    guest.StartAction();
    return guest;
}

// Empty orders leave the entry's own in place, and customOrderOnly leaves its spawn time.
Guest& GuestFactory::ForceSpawnCustomGuest(bool customOrderOnly, const std::vector<int>& orders, float spawnTime) {
    SpawnTimeLine& first = _spawnTimeLines.at(0);
    if (!orders.empty()) first.ordersInRoom = orders;
    if (!customOrderOnly) first.spawnTime = spawnTime;
    Guest& guest = SpawnGuest(first);
    guest.SetDefaultTimeInRoom(kTutorialSleep);
    return guest;
}

}  // namespace velmora
