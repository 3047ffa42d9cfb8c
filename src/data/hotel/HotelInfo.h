#pragma once

#include "data/hotel/AssetPath.h"
#include "data/hotel/HotelData.h"
#include "data/hotel/MapResourceItemOnHandAndUI.h"
#include "data/hotel/RecommendOrderByHotel.h"
#include "data/hotel/UpgradeInfoSprite.h"
#include "data/tables/GuestSkeletonData.h"
#include "engine/core/Event.h"

namespace velmora {

struct BrainStateData;

/// Which machine makes an item.
struct DataMappingOrderToMachine {
    int id = 0;
    int idMachine = 0;
};
BOOST_DESCRIBE_STRUCT(DataMappingOrderToMachine, (), (id, idMachine))

/// All that is authored for one hotel, apart from its scene. The scene hands it to the `GameDataManager`.
struct HotelInfo {
    /// For authoring tools; the game never raises it.
    Event<> eventUpdateData;
    HotelData data;
    std::vector<DataMappingOrderToMachine> listIdItemMappingToTheirMachines;
    Sprite coinInStartLevel;
    Sprite coinInTopBar;
    Sprite notCompleteCoinMission, completeCoinMission;
    AssetPath<BrainStateData> brainOfGuest;
    /// The guests dressed for this hotel; without, those of the game scene.
    AssetPath<GuestSkeletonData> guestLooks;
    Asset<MapResourceItemOnHandAndUI> resourceItemOnHandAndUi;
    Asset<UpgradeInfoSprite> _upgradeInfoSprites;
    Asset<RecommendOrderByHotel> _recommendData;
    /// From this level on, the lose screen suggests upgrades.
    int levelShowUpgradeSuggestion = 0;
};
BOOST_DESCRIBE_STRUCT(HotelInfo, (),
                      (data, listIdItemMappingToTheirMachines, coinInStartLevel, coinInTopBar, notCompleteCoinMission,
                       completeCoinMission, brainOfGuest, guestLooks, resourceItemOnHandAndUi, _upgradeInfoSprites,
                       _recommendData, levelShowUpgradeSuggestion))

}  // namespace velmora
