/*
 * Loads, creates and stores the player's save, which lives in application state as optional user
 * data and an optional header. `FirstCheck` has to run first: it fills the data from the store or
 * registers a new player. From then on `Data` gives access to it, and throws if nothing is there.
 * `LocalSave` goes the other way, refreshing the header from the data and writing both in one
 * transaction.
 */
#include "data/UserDataManager.h"

#include "data/DataConfig.h"
#include "data/UserDataEvents.h"
#include "data/save/IoHelper.h"
#include "engine/assets/ContentNode.h"
#include "platform/Device.h"
#include "platform/SaveStore.h"
#include "shell/clock/TimeManager.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {
namespace {

constexpr int kStartingCoins = 200;

// Turns an absent record into a `ContentError`, which makes `FirstCheck` fall back to another
// save.
template <class T>
T Required(std::optional<T> record) {
    if (!record) throw ContentError("a record is missing");
    return std::move(*record);
}

}  // namespace

void UserDataManager::FirstCheck() {
    SaveStore& store = AppService<SaveStore>();
    // Falling back ends in an empty store, so this takes three rounds at most.
    while (true) {
        try {
            // No header means that there is no save, which leads to a new player. A header with a
            // record missing is a broken save and throws instead.
            if (!LoadLocalHash()) break;
            LoadLocalUserData();
            // Comes after both loads, so a save that throws is not the one kept as the copy.
            store.KeepCopy();
            Log::Info("Loaded the save");
            return;
        } catch (const ContentError& error) {
            // The next round starts again from the header, so that header and records come from
            // the same save.
            store.FallBack(error.what());
        }
    }
    RegisterNewUser();
}

bool UserDataManager::IsLoaded() {
    return AppState<State>()._userData.has_value();
}

const std::optional<Hash>& UserDataManager::LoadLocalHash() {
    return AppState<State>()._hash = IoHelper::LoadHashData();
}

void UserDataManager::LoadLocalUserData() {
    // The four records are read before the assignment, so when one throws, the earlier data stays
    // as it was.
    AppState<State>()._userData = UserData{
        .info = Required(IoHelper::LoadUserInfo()),
        .asset = Required(IoHelper::LoadUserAsset()),
        .progress = Required(IoHelper::LoadGameProgress()),
        .temp = Required(IoHelper::LoadTempData()),
    };
}

void UserDataManager::RegisterNewUser() {
    AppState<UserDataEvents>().onLogEvent.Raise("first_open_app");
    AppService<SaveStore>().Transact([] {
        const DateTime today = TimeManager::GetNow().Date();
        PlayerPrefs::SetInt(DataConfig::KEY_DAY_OF_YEAR_START_PLAY, today.DayOfYear());
        // The order matters: `AddNewRegion` needs the user data to exist, and the starting coins
        // need the region, since coins are kept there.
        AppState<State>()._userData =
            UserData{.asset = {.dailyGiftData = {.time = today}, .dailyBonus = {.time = today}}};
        AddNewRegion();
        UpdateUserAsset(RewardType::COIN, kStartingCoins, SourceCurrency::NEW_USER);
    });
}

bool UserDataManager::LocalSave() {
    // Throws before a transaction is opened when no save is loaded.
    const UserData& data = Data();
    return AppService<SaveStore>().Transact([&] {
        UpdateHash();
        IoHelper::SaveUserInfo(data.info);
        IoHelper::SaveUserAsset(data.asset);
        IoHelper::SaveGameProgress(data.progress);
        IoHelper::SaveTempData(data.temp);
    });
}

bool UserDataManager::UpdateHash(Hash hash) {
    // Before the save is loaded, these fields keep what the caller passed in.
    if (IsLoaded()) {
        hash.gem = GetGem();
        hash.level = GetCurrentLevel();
        hash.location = GetCurrentLocation();
        hash.region = GetCurrentRegion();
    }
    hash.deviceId = AppService<Device>().UniqueId();
    hash.saveTime = TimeManager::GetNow();
    // The header in memory is replaced first, whatever storing it then answers.
    return IoHelper::SaveUserHash(AppState<State>()._hash.emplace(std::move(hash)));
}

UserData& UserDataManager::Data() {
    std::optional<UserData>& data = AppState<State>()._userData;
    // Not a `ContentError`, because this is a mistake in the order of calls and not a bad save.
    if (!data) throw std::logic_error("the save is used before it is loaded");
    return *data;
}

}  // namespace velmora
