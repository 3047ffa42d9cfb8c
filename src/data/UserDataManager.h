#pragma once

#include <optional>

#include "data/save/UserData.h"
#include "data/wallet/SourceCurrency.h"
#include "shell/events/RewardType.h"

namespace velmora {

struct ItemData;

/// The only way into the player's progress, which `FirstCheck` must have loaded. Setters change memory and leave
/// `LocalSave` to the caller; only `UpdateUserAsset` saves by itself.
class UserDataManager {
public:
    // Loading and saving

    /// Loads the save. One that makes no sense is set aside for the last that did; without any, makes a new player.
    static void FirstCheck();
    static bool IsLoaded();

    /// Both throw a `ContentError` when what is stored makes no sense.
    static const std::optional<Hash>& LoadLocalHash();
    static void LoadLocalUserData();

    static void RegisterNewUser();

    /// Writes all five records or none, and answers as `SaveStore::Transact` does.
    static bool LocalSave();
    /// Fills the header from the present state and stores it.
    static bool UpdateHash(Hash hash = {});

    // Position

    static int GetCurrentRegion();
    static int GetCurrentLocation();
    /// Levels passed in the current hotel.
    static int GetCurrentLevel();
    /// Leaves the level as it is: follow with `SetCurrentLevel` of the new hotel's.
    static void SetCurrentLocation(int indexRegion, int indexLocation);
    static void SetCurrentLevel(int level);

    /// Appends a region with its hotels, and moves the player to the first of them.
    static void AddNewRegion();
    static void AddNewLocation(int region, bool unlock);

    // Hotels of the current region, whose ids count from 1

    /// Null for an unknown id.
    static const Hotel* GetHotelById(int id);
    static bool IsHotelUnlock(int id);
    static void UnlockHotel(int id);
    static int GetCurrentLevelOfHotel(int id);
    /// Replaces the record that has the same id.
    static void UpdateHotel(const Hotel& hotel);
    static int GetCurrentHotelRecommendIndex();
    /// Adds `steps` to the index.
    static void SetCurrentHotelRecommendIndex(int steps);

    // Upgrades of the current hotel, by item id

    /// Both make a record at tier 0 for an item that has none; the setters do nothing without one.
    static int GetItemTier(int id);
    static Upgrade GetUpgradeInfoById(int id);
    static std::vector<Upgrade> GetUpgradingInfo();
    static void SetUpgrading(int id);
    /// Makes the running upgrade end that much sooner.
    static void SetHalfTime(int id, int64_t seconds);
    static void SetUpgraded(int id, int tier);
    /// Brings the tiers saved for hotel `hotelId` within those that its `items` have: one beyond an item's last (the
    /// content has changed since, or the save was edited) is read as its last, with nothing on its way.
    static void FitTiers(int hotelId, const std::vector<ItemData>& items);

    // Wallet. Nothing floors an entry at 0: look before spending.

    static int GetCoin();
    static int GetGem();
    static void UpdateCoin(int value);
    static void UpdateGem(int value);
    /// Makes the record when it is missing, which `PeekBoosterData` does not.
    static Booster GetBoosterData(BoosterType boosterType);
    static Booster PeekBoosterData(BoosterType boosterType);
    /// Turns tokens into one booster at most.
    static void UpdateBoosterData(BoosterType boosterType, int value, int tokenValue);
    static void UpdateBuffData(BuffType buffType, int64_t duration);
    /// 0 for the kinds of unlimited use.
    static int GetAmountDataAsset(RewardType type);

    /// Every reward and payment: changes the entry, tells analytics and the wallet's listeners, and saves.
    /// Answers as `LocalSave` does.
    static bool UpdateUserAsset(RewardType type, int amount, SourceCurrency sourceCurrency);

    // Lives. The start times are `DateTime` ticks.

    static int UserAssetCurrentLives() { return Lives().life; }
    static int64_t UserAssetAssetRecoveryLivesStartTime() { return Lives().lifeStartCountDownTime; }
    static int64_t UserAssetAssetInfiniteLivesStartTime() { return Lives().infiniteLivesStartTime; }
    static int UserAssetInfiniteLivesMinutes() { return Lives().infiniteLivesMinutes; }
    static void SetUserAssetCurrentLives(int amount) { Lives().life = amount; }
    static void SetUserAssetRecoveryLivesStartTime(int64_t value) { Lives().lifeStartCountDownTime = value; }
    static void SetUserAssetInfiniteLivesStartTime(int64_t value) { Lives().infiniteLivesStartTime = value; }
    static void SetUserAssetInfiniteLivesMinutes(int amount) { Lives().infiniteLivesMinutes = amount; }

private:
    struct State {
        std::optional<UserData> _userData;
        std::optional<Hash> _hash;
    };

    static UserData& Data();
    static Region& CurrentRegion();
    static Hotel& CurrentHotel();
    static Live& Lives() { return Data().asset.live; }
};

}  // namespace velmora
