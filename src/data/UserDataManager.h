#pragma once

#include <optional>

#include "data/save/UserData.h"
#include "data/wallet/SourceCurrency.h"
#include "shell/events/RewardType.h"

namespace velmora {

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

    /// Appends a region with its hotels, and moves the player to the first of them.
    static void AddNewRegion();
    static void AddNewLocation(int region, bool unlock);

    // Wallet

    static int GetCoin();
    static int GetGem();
    static void UpdateCoin(int value);
    static void UpdateGem(int value);

    /// Every reward and payment: changes the entry, tells analytics and the wallet's listeners, and saves.
    /// Answers as `LocalSave` does.
    static bool UpdateUserAsset(RewardType type, int amount, SourceCurrency sourceCurrency);

private:
    struct State {
        std::optional<UserData> userData;
        std::optional<Hash> hash;
    };

    static UserData& Data();
    static Region& CurrentRegion();
};

}  // namespace velmora
