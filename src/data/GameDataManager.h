#pragma once

#include "data/hotel/HotelInfo.h"
#include "data/tables/BoosterData.h"
#include "data/tables/FeatureDescription.h"
#include "data/tables/MyHotelRegionData.h"
#include "data/tables/StringData.h"
#include "shell/events/EventManager.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

/// Answers every question about the current hotel's design, as of the player's saved position. It also holds the
/// unlock tables, the regions' hotel lists and the boosters chosen for the next level.
///
/// A lookup that returns a pointer gives null when nothing matches. One that needs a record to answer from throws
/// `std::out_of_range` for an id, tier or level that does not exist. Records last as long as the hotel is loaded.
class GameDataManager : public SingletonMonoBehavior<GameDataManager> {
public:
    /// Until the hotel's scene has handed its information over, the hotel lookups must not be used.
    bool IsInitialized() const { return static_cast<bool>(hotelInfo); }
    /// Takes the content of the hotel that is shown; the saved tiers of its items are fitted to it.
    void UpdateHotelData(Asset<HotelInfo> info);

    // The wallet-change event

    template <class Owner, class Base>
    static void RegisterDataAssetUpdate(Owner* owner, void (Base::*handler)(RewardType)) {
        AppState<EventManager>().onUserDataAssetChange.Add(owner, handler);
    }
    template <class Base>
    static void RemoveDataAssetUpdate(const Tracked* owner, void (Base::*handler)(RewardType)) {
        AppState<EventManager>().onUserDataAssetChange.Remove(owner, handler);
    }
    static void UpdateDataAsset(RewardType type) { AppState<EventManager>().UpdateData(type); }

    // The whole hotel

    const HotelInfo& GetHotelInfo() const { return *hotelInfo; }
    const GeneralData& GetGeneralData() const { return hotelInfo->data.general; }
    int GetCoinMinus() const { return GetGeneralData().coinMinus; }
    int GetGemExchangeRate() const { return GetGeneralData().gemExchangeRate; }
    int GetTipValue() const { return GetGeneralData().tip; }
    float GetGuestMoveSpeed() const { return GetGeneralData().guestMoveSpeed; }
    float GetStaffMoveSpeed() const { return GetGeneralData().staffMoveSpeed; }
    Sprite GetCoinStartLevel() const { return hotelInfo->coinInStartLevel; }
    Sprite GetCompleteCoinIcon() const { return hotelInfo->completeCoinMission; }
    Sprite GetNotCompleteCoinIcon() const { return hotelInfo->notCompleteCoinMission; }
    const MapResourceItemOnHandAndUI& GetMappingResource() const { return *hotelInfo->resourceItemOnHandAndUi; }
    const UpgradeInfoSprite& GetUpgradeInfoSprite() const { return *hotelInfo->_upgradeInfoSprites; }
    const RecommendOrderByHotel& GetOrderByHotel() const { return *hotelInfo->_recommendData; }
    const std::vector<DataMappingOrderToMachine>& GetListItemMappingToTheirMachine() const {
        return hotelInfo->listIdItemMappingToTheirMachines;
    }
    const std::vector<ChapterChest>& GetListChapterChest() const { return hotelInfo->data.chests; }
    const std::vector<OrderData>& GetAllOrder() const { return hotelInfo->data.orders; }

    // Levels

    /// The level played next; null once all are passed.
    const LevelData* GetCurrentLevel() const;
    /// The level passed last.
    const LevelData* GetLastLevel() const;
    const LevelDesignData* GetDesignData() const;
    float GetGameDuration() const { return static_cast<float>(RequireLevel().time); }
    int GetTotalGuest() const { return RequireLevel().customerCount; }

    // Items that the catalogue shows

    std::vector<const ItemData*> GetListItem() const;
    std::vector<int> GetAllItemId() const;
    const ItemData* GetItemData(int id) const;
    const UpgradeData& GetUpgradeData(int id, int tier) const;
    /// At the saved tier.
    const UpgradeData& GetUpgradeData(int id) const;
    bool IsMaxUpgradeAllItem() const;

    // All items, hidden ones included

    bool isSubItem(int id) const;
    int GetMainIdOfSubItem(int id) const;
    bool IsItemUnlock(int id) const;

    // Machines

    static constexpr int kNoMachine = -1;
    int GetIdMachine(int idItem) const;
    /// The machine of the order's first product that the catalogue shows, or else of its first.
    int GetIdMainMachineOfOrder(int idOrder) const;
    /// The container's size, and the seconds that an order takes to make, at the tiers which the level expects.
    int GetSlotDrinkMachineExpected(int id) const { return ExpectedMachine(id).slot; }
    float GetProductTime(int idOrder) const;

    // Orders

    OrderType GetOrderType(int orderId) const { return RequireOrder(orderId).type; }
    const std::vector<int>& GetListProductWithOrderId(int id) const { return RequireOrder(id).productId; }
    const OrderData* GetOrderHasProduct(const std::vector<int>& productId) const;
    int GetIdOrderHasProduct(const std::vector<int>& productId) const;
    std::vector<const OrderData*> GetAllCheckInOrder() const { return OrdersOfType(OrderType::CheckIn); }
    std::vector<const OrderData*> GetAllInRoomOrder() const { return OrdersOfType(OrderType::InRoom); }
    std::vector<const OrderData*> GetAllUnlockedOrderInRoomData() const;
    std::vector<int> GetAllUnlockedOrderInRoomId() const;
    const OrderData* GetCheckInDataById(int id) const;
    /// Whether the product `id` may go on a tray that holds `current`.
    bool CanMix(int id, const std::vector<int>& current) const;
    /// Whether a tray that holds `current` fulfils the order `id`.
    bool CanServe(int id, const std::vector<int>& current) const;
    /// Picks by weight; 0 when nothing has any.
    static int RandomOrder(const std::vector<OrderUnreliable>& orders);

    // Boosters and features

    void UseBooster(BoosterType type);
    void UnUseBooster(BoosterType type);
    bool IsBoosterUsing(BoosterType type) const;
    bool IsBoosterUnlock(BoosterType type) const;
    bool IsNoBoosterUnlock() const;
    bool IsFeatureUnlock(FeatureType type) const;

    // Regions

    const MyHotelRegionData& GetCurrentRegionData() const;
    const MyHotelData* GetMyHotelDataByIdAtCurrentRegion(int id) const;
    const MyHotelData* GetMyHotelDataById(int id) const;

    /// Chosen for the next level.
    std::vector<BoosterType> usingBooster;

private:
    void OnCreate() override;

    const LevelData& RequireLevel() const;
    const OrderData& RequireOrder(int id) const;
    const UpgradeData& ExpectedMachine(int id) const;
    std::vector<const OrderData*> OrdersOfType(OrderType type) const;

    Asset<HotelInfo> hotelInfo;
    StringData _boosterBaseData;
    Asset<FeatureDescription> _featureData;
    std::vector<Asset<MyHotelRegionData>> regionHotelsData;
    std::vector<BoosterData> _boosterData;

    BOOST_DESCRIBE_CLASS(GameDataManager, (SingletonMonoBehavior<GameDataManager>), (), (),
                         (_boosterBaseData, _featureData, regionHotelsData))
};

}  // namespace velmora
