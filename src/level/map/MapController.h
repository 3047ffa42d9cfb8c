#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <vector>

#include "data/hotel/HotelDataCamera.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Event.h"
#include "level/people/PathGraph.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

class AutoMachine;
class BaseRoom;
class CheckInLocation;
class CleaningSupplies;
class Coordinate;
class Guest;
class ItemSupplies;
class ManualMachineForSupervisor;
class OrderLocation;
class Pool;
class Room;
class TaxiStopStation;
class Upgradeable;
struct HotelInfo;

/// The two pictures of an order at the tier in force.
struct OrderSprites {
    /// Empty for what is not carried.
    Sprite onHand;
    Sprite ui;
};

/// The registry of one hotel's scene. It sets up and resets every spot, finds them for the others, and chooses the
/// room type that a guest asks for. A lookup that returns a pointer gives null when nothing matches.
class MapController : public SingletonMonoBehavior<MapController> {
public:
    enum class CheckingLocation { CheckIn, CheckOut };
    BOOST_DESCRIBE_NESTED_ENUM(CheckingLocation, CheckIn, CheckOut)
    /// Room types with their scores, in the order of the hotel's data.
    using Scores = std::vector<std::pair<int, int>>;

    // Set-up and the course of a level

    /// Hands the hotel's data to the lookups, then `Initialized`.
    void FirstInit();
    void Initialized();
    void Reset();
    void InitTick();
    void CheckUnlockFeature();
    void StartGame();
    void GameTimerDone();

    void CleanAllDirtyRoom();
    void SpawnFullAutoMachine();

    // Lookups

    const PathGraph& Graph() const { return *graph; }
    Coordinate* GetCoordinateHaveId(int nodeId) const;
    /// The first room when there is no such index.
    BaseRoom* GetRoom(int index) const;
    const std::vector<Ref<BaseRoom>>& GetAllRoom() const { return rooms; }
    /// These three list the ordinary rooms that the player has.
    std::vector<Room*> GetEmptyRoom() const;
    std::vector<Room*> GetDirtyRoom() const;
    std::vector<Room*> GetDirtyAndFullRoom() const;
    CheckInLocation* GetCheckLocation(CheckingLocation location) const;
    CheckingLocation GetCheckingType(const CheckInLocation& location) const;

    AutoMachine* GetAutoMachine() const;
    ManualMachineForSupervisor* GetManualMachine(int index) const;
    AutoMachine* GetAutoMachineHasItemId(int id) const;
    ManualMachineForSupervisor* GetManualMachineHasItemId(int id) const;
    ItemSupplies* GetItemSupplyHasItemId(int id) const;
    CleaningSupplies* GetCleaningPosition() const { return _cleaningSupplies.Get(); }

    int GetSpawnPosition() const;
    int GetDespawnPosition() const { return despawnNodeId; }
    void CallTaxiForGuest(Guest& guest);
    void DeSpawnComponent(Upgradeable& upgradeable);

    // Pictures of orders

    void CacheImageItem();
    const OrderSprites* GetItemOrderImageByProduction(const std::vector<int>& production) const;
    Sprite GetSpriteOrderOnHand(int id) const;
    Sprite GetSpriteOrderUI(int id) const;

    // Choosing rooms

    /// The room type that is least in demand, or the one that is most.
    int GetRoomEasyOrHard(bool isEasy) const;
    int GetRoomNormal() const;
    static int GetKeyHadMinMaxValueOfDictIn(const Scores& scores, bool isMin);
    int GetMinMaxRemainOrderOfIdTypeRoom(int id, bool isMin) const;
    /// The rooms from which the next phase of orders may draw, shuffled.
    std::vector<BaseRoom*> GetRoomForCalculatePhase() const;

    void Check(const ContentNode& at) const;

    Asset<HotelInfo> hotelInfo;
    Asset<HotelDataCamera> hotelDataCamera;
    Asset<PathGraph> graph;
    /// The nodes at which the staff begin, and their sort orders there.
    int defaultSupervisor = 0;
    int defaultReceptionist = 0;
    int defaultSupervisorOrderLayer = 0;
    int defaultReceptionistOrderLayer = 0;
    std::vector<int> spawnNodeIds;
    int despawnNodeId = 0;

    Ref<CleaningSupplies> _cleaningSupplies;
    std::vector<Ref<AutoMachine>> autoMachines;
    std::vector<Ref<ManualMachineForSupervisor>> manualMachines;
    std::vector<Ref<ItemSupplies>> itemSupplieses;
    std::vector<Ref<BaseRoom>> rooms;
    /// All that are not rooms.
    std::vector<Ref<OrderLocation>> orderLocations;
    /// The check-in desk, then the check-out desk.
    std::vector<Ref<CheckInLocation>> checkInOutLocations;
    OptionalRef<TaxiStopStation> taxiPos;
    /// Every spot.
    std::vector<Ref<Coordinate>> coordinates;
    OptionalRef<Pool> orderComponentPools;

    Event<> onGameStart;
    Event<> onGameCountDone;

private:
    void ResetLocations();
    Scores ScoreRoomTypes() const;

    std::map<int, OrderSprites> dicOnHandAndUIItem;

    BOOST_DESCRIBE_CLASS(MapController, (SingletonMonoBehavior<MapController>),
                         (hotelInfo, hotelDataCamera, graph, defaultSupervisor, defaultReceptionist,
                          defaultSupervisorOrderLayer, defaultReceptionistOrderLayer, spawnNodeIds, despawnNodeId,
                          _cleaningSupplies, autoMachines, manualMachines, itemSupplieses, rooms, orderLocations,
                          checkInOutLocations, taxiPos, coordinates, orderComponentPools),
                         (), ())
};

}  // namespace velmora
