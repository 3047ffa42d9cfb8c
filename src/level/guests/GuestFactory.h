#pragma once

#include "data/hotel/LevelDesignData.h"
#include "data/hotel/OrderData.h"
#include "data/tables/GuestSkeletonData.h"
#include "level/guests/GuestDifficult.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

class Guest;
class MiniPool;
struct BrainStateData;

/// Brings a level's guests in at their times, knows when the last has left, and sends the rest away at the end.
class GuestFactory : public SingletonMonoBehavior<GuestFactory> {
public:
    /// Draws the timeline, and clears the hotel of the last level's guests. An empty plan is no plan.
    void Initialized(int totalGuest, const std::vector<SpawnInfo>& spawnInfos,
                     const std::vector<GuestOrderData>& arrayOrderOfLevel);
    /// Spawns at most one guest who is due at that time of the level.
    void TimeCountDownCallback(float time);
    /// For the second chance, whose clock starts from 0 again.
    void Add3Guest(int difficult);

    /// Its brain is not started.
    Guest& SpawnGuest(const SpawnTimeLine& timeLine);
    /// A look that nobody wears, for as long as there is one.
    Asset<Rig> GetGuestSkeletonDataAsset();
    const GuestSkeletonData& Looks() const;
    /// How many of those on the level wear that look.
    int CountWearing(const Asset<Rig>& look) const;
    /// Takes back its look. Harmless for a guest who is gone already.
    void DeSpawn(SceneObject& guest);
    /// Sends everyone to that node; those not yet spawned stay away. Unless forced, the level is then decided.
    void DeSpawnAll(int nodeId, bool force);
    /// Counts each guest once. The last of the level ends it.
    void CountOut(const Guest& guest);

    void OnGuestReachReceiption();
    /// The room type that a guest has just asked for at the desk.
    void NoteRoomAskedFor(int roomType) { _roomsAskedFor.push_back(roomType); }
    /// The room types that the level's guests asked for at the desk, in the order they asked.
    const std::vector<int>& RoomsAskedFor() const { return _roomsAskedFor; }
    int GetNumberCustomerLeft() const { return _totalGuest - _spawnCount; }
    bool IsOutOfGuestSpawn() const { return _spawnCount >= _totalGuest; }
    std::vector<Guest*> GetCurrentGuest() const;
    const std::vector<SpawnTimeLine>& TimeLines() const { return _spawnTimeLines; }

    void PauseAllGuest();
    void ResumeAllGuest();
    /// Every running bubble starts again from full.
    void ResetTimeWaitAll();

    // For the tutorial

    Guest& ForceSpawnGuest(int defaultRoomId);
    /// Rewrites the first entry of the timeline and spawns it, without starting its brain.
    Guest& ForceSpawnCustomGuest(bool customOrderOnly, const std::vector<int>& orders, float spawnTime);

    Ref<MiniPool> guestPool, guestTimerReceptionist, guestTimerSupervisor;

private:
    void MarkMiniOrders(int amount);

    Asset<GuestSkeletonData> skeletonData;
    /// The looks of the hotel being played: its own, or `skeletonData`.
    Asset<GuestSkeletonData> looks;
    Asset<BrainStateData> brainOfGuest;
    std::vector<SpawnTimeLine> _spawnTimeLines;
    /// The level's spawn windows, from which the timeline was drawn.
    std::vector<SpawnInfo> _spawnInfos;
    int _totalGuest = 0;
    int _reachedReceiptCount = 0;
    int _spawnCount = 0;
    std::vector<int> _roomsAskedFor;
    /// Spawned and not yet counted out.
    std::vector<const Guest*> _currentGuest;
    /// The looks in use.
    std::vector<int> listSpawnedIndex;

    BOOST_DESCRIBE_CLASS(GuestFactory, (SingletonMonoBehavior<GuestFactory>),
                         (guestPool, guestTimerReceptionist, guestTimerSupervisor), (), (skeletonData))
};

}  // namespace velmora
