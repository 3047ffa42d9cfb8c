/*
 * Drives the player's save through whole starts of the game: first start, reload, wallet changes,
 * upgrades and damaged records. Boot restarts the game, attaches listeners and loads the save,
 * after which a test changes data through UserDataManager or edits the stored records directly.
 * Booting again shows what was really kept, because the new start has to read it back from the
 * store. A save that can't be valid is put aside and replaced by the copy from the last good load,
 * or by a new player if that copy is no better.
 */
#include "data/UserDataManager.h"

#include "data/DataConfig.h"
#include "data/UserDataEvents.h"
#include "data/save/IoHelper.h"
#include "engine/assets/Write.h"
#include "platform/Device.h"
#include "platform/SaveStore.h"
#include "shell/events/EventManager.h"
#include "shell/preferences/PlayerPrefs.h"
#include "support/PlatformTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UserDataManagerTest : public PlatformTest {
protected:
    /// Starts the game again and loads the save; `events` then holds what was announced since.
    void Boot() {
        // The order matters: events are cleared after the restart, so nothing from the previous
        // run remains, and the listeners are attached before FirstCheck, so that what the load
        // announces is recorded too.
        Restart(TimeSpan::FromMinutes(1));
        events.clear();
        auto& analytics = AppState<UserDataEvents>();
        analytics.onLogEvent.Add(nullptr, [this](std::string_view name) { events.emplace_back(name); });
        analytics.onLogCurrencyEvent.Add(nullptr, [this](std::string_view name, std::string_view source, int amount) {
            events.push_back(fmt::format("{} {} {}", name, source, amount));
        });
        AppState<EventManager>().onUserDataAssetChange.Add(
            nullptr, [this](RewardType type) { events.emplace_back(EnumName(type)); });
        UserDataManager::FirstCheck();
    }

    static SaveStore& Store() { return AppService<SaveStore>(); }
    static void Earn(int coins) { UserDataManager::UpdateUserAsset(RewardType::COIN, coins, SourceCurrency::WIN_GAME); }

    /// Replaces the last `from` in a stored record.
    static void Spoil(const char* key, std::string_view from, std::string_view to) {
        // Searches from the end, so a key that occurs several times is changed in its last place.
        // A missing record or text throws, so a test can't go on with an undamaged save by
        // mistake.
        std::string record = Store().Load(key).value();
        Store().Save(key, record.replace(record.rfind(from), from.size(), to));
    }

    bool WasSetAside(int number) const {
        return exists(userFolder.Path() / fmt::format("save.db.unreadable-{}", number));
    }

    std::vector<std::string> events;
};

TEST_F(UserDataManagerTest, TheFirstStartMakesAndSavesANewPlayer) {
    Boot();
    EXPECT_THAT(events, ElementsAre("first_open_app", "collect_coin NEW_USER 200", "COIN"));

    // Restarts without loading, so the values below come from the stored records and not from what
    // the manager still holds.
    Restart();
    const Progress progress = IoHelper::LoadGameProgress().value();
    EXPECT_EQ(std::tuple(progress.region, progress.location, progress.level), std::tuple(0, 0, 0));
    ASSERT_EQ(progress.regions.size(), 1u);
    EXPECT_EQ(progress.regions[0].coins, 200);
    ASSERT_EQ(progress.regions[0].locations.size(), 4u);
    // Of the four hotels a new player gets, the first alone is open.
    for (const Hotel& hotel : progress.regions[0].locations) EXPECT_EQ(hotel.unlock, hotel.id == 1);

    const UserAsset asset = IoHelper::LoadUserAsset().value();
    EXPECT_EQ(std::tuple(asset.gem, asset.live.life), std::tuple(0, 5));
    EXPECT_EQ(asset.dailyBonus.time, DateTime(2026, 3, 2));
    // The day's number within the year: 31 + 28 + 2 = 61.
    EXPECT_EQ(PlayerPrefs::GetInt(DataConfig::KEY_DAY_OF_YEAR_START_PLAY), 61);
}

TEST_F(UserDataManagerTest, AStoredSaveIsLoadedAndWrittenBackWhole) {
    Boot();
    const DateTime now = clock->Now() + TimeSpan(1);
    Progress progress = IoHelper::LoadGameProgress().value();
    progress.location = 2;
    progress.level = 7;
    // The hotel with id 3 belongs at index 2; ids run one ahead of the index, and a save that
    // breaks this is refused.
    progress.regions[0].locations[2] = {3, {{11, 2, now, true}}, now, 4, 7, true};
    const UserAsset asset{
        {2, now.Ticks(), now.Ticks(), 30}, {{BoosterType::Rocket, 3, -1}}, {{BuffType::Immortality, now, 9}}, 12};
    IoHelper::SaveGameProgress(progress);
    IoHelper::SaveUserAsset(asset);

    Boot();
    // Loading an existing player announces nothing, in contrast to the first start.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(UserDataManager::LocalSave());
    // Comparing the whole text shows that no field is lost or altered on its way through load and
    // save.
    EXPECT_EQ(Store().Load("GAME_PROGRESS_PATH"), ToJson(progress));
    EXPECT_EQ(Store().Load("USER_ASSET_PATH"), ToJson(asset));
    // The header repeats the level, region, location and gems of the other two records and takes
    // the time of this save, so it has to be rewritten along with them.
    const Hash header{clock->Now(), AppService<Device>().UniqueId(), 7, 0, 2, 12};
    EXPECT_EQ(Store().Load("USER_HASH_PATH"), ToJson(header));
}

TEST_F(UserDataManagerTest, AWalletChangeIsAnnouncedAndSavedEvenIfAListenerFails) {
    Boot();
    events.clear();
    UserDataManager::UpdateUserAsset(RewardType::DIAMOND, 50, SourceCurrency::SHOP);
    // Added after the fixture's own listener, which therefore still notes the second change before
    // this one throws.
    AppState<EventManager>().onUserDataAssetChange.Add(nullptr, [](RewardType) { throw std::runtime_error("broken"); });
    UserDataManager::UpdateUserAsset(RewardType::DIAMOND, -20, SourceCurrency::BY_LIFE);
    // Spending is logged under its own event name with a positive amount, so -20 appears as
    // use_gem with 20.
    EXPECT_THAT(events, ElementsAre("collect_gem SHOP 50", "DIAMOND", "use_gem BY_LIFE 20", "DIAMOND"));
    EXPECT_EQ(TakeErrors(), 1);

    Boot();
    // 50 earned less 20 spent: the change must be kept although a listener failed.
    EXPECT_EQ(UserDataManager::GetGem(), 30);
}

TEST_F(UserDataManagerTest, RewardsReachTheirBoosterAndTokensConvertOnceACall) {
    using enum RewardType;
    // A row joins a booster with the reward that adds to it and the token that converts into it.
    // The names don't follow one another: DISCO_HELPER, for instance, adds to Rocket.
    const std::tuple<BoosterType, RewardType, RewardType> kinds[] = {
        {BoosterType::SuperStaff, SPEED_BOOSTER, TOKEN_SPEED_BOOSTER},
        {BoosterType::Rocket, DISCO_HELPER, TOKEN_DISCO},
        {BoosterType::DjinnTonic, MAGIC_WANT_HELPER, TOKEN_MAGIC_WANT},
        {BoosterType::SuperStation, WORK_BOOSTER, TOKEN_WORK_BOOSTER},
        {BoosterType::DoubleIncome, X2_COIN_BOOSTER, TOKEN_2XINCOME_BOOSTER},
    };
    Boot();
    // Asking for tokens makes no record; asking for boosters does.
    const auto records = [] {
        UserDataManager::LocalSave();
        return IoHelper::LoadUserAsset().value().boosters.size();
    };
    EXPECT_EQ(UserDataManager::GetAmountDataAsset(TOKEN_DISCO), 0);
    EXPECT_EQ(records(), 0u);
    EXPECT_EQ(UserDataManager::GetAmountDataAsset(DISCO_HELPER), 0);
    EXPECT_EQ(records(), 1u);

    for (const auto& [type, booster, token] : kinds) {
        SCOPED_TRACE(EnumName(type));
        const auto give = [&](RewardType reward, int amount) {
            UserDataManager::UpdateUserAsset(reward, amount, SourceCurrency::OPEN_BOX);
            return std::pair(UserDataManager::GetAmountDataAsset(booster), UserDataManager::GetAmountDataAsset(token));
        };
        EXPECT_EQ(give(booster, 2), std::pair(2, 0));
        EXPECT_EQ(give(token, 9), std::pair(2, 9));
        // Ten tokens become one booster: 9 + 1 uses them all up.
        EXPECT_EQ(give(token, 1), std::pair(3, 0));
        // One call converts at most one booster, so 32 tokens give 1 and leave 22, not 3 and 2.
        EXPECT_EQ(give(token, 32), std::pair(4, 22));
        Boot();
        EXPECT_EQ(UserDataManager::GetBoosterData(type).count, 4);
    }
}

TEST_F(UserDataManagerTest, OfTheUnlimitedRewardsOnlyLivesAreGranted) {
    Boot();
    events.clear();
    AppState<UserDataEvents>().onInfiniteLives.Add(nullptr,
                                                   [&](int minutes) { events.push_back(std::to_string(minutes)); });
    // Taken before both rewards to show that neither alters the stored wallet; the 30 minutes of
    // lives go out through onInfiniteLives instead.
    const auto before = Store().Load("USER_ASSET_PATH");
    UserDataManager::UpdateUserAsset(RewardType::INFINITY_SPEEDBOOST, 15, SourceCurrency::OPEN_BOX);
    UserDataManager::UpdateUserAsset(RewardType::INFINITY_HEART, 30, SourceCurrency::OPEN_BOX);
    EXPECT_THAT(events, ElementsAre("INFINITY_SPEEDBOOST", "30", "INFINITY_HEART"));
    EXPECT_EQ(Store().Load("USER_ASSET_PATH"), before);
}

TEST_F(UserDataManagerTest, AnUpgradeNeedsARecordAndBelongsToItsHotel) {
    Boot();
    UserDataManager::SetUpgrading(7);
    // This first round has no effect: the item stays at tier 0 and nothing is listed as upgrading.
    // The same two calls take hold in the second round below.
    UserDataManager::SetUpgraded(7, 2);
    EXPECT_EQ(UserDataManager::GetItemTier(7), 0);
    EXPECT_THAT(UserDataManager::GetUpgradingInfo(), IsEmpty());

    clock->Advance(TimeSpan::FromMinutes(5));
    UserDataManager::SetUpgrading(7);
    UserDataManager::SetHalfTime(7, 60);
    // The start of the upgrade now lies 60 seconds before the clock's time, which is the value
    // passed to SetHalfTime.
    EXPECT_EQ(UserDataManager::GetUpgradingInfo().at(0).upgradeTime, clock->Now() - TimeSpan::FromMinutes(1));
    UserDataManager::SetUpgraded(7, 1);
    EXPECT_EQ(UserDataManager::GetItemTier(7), 1);
    EXPECT_THAT(UserDataManager::GetUpgradingInfo(), IsEmpty());

    // Tiers are kept per hotel, so the same item starts from 0 in the second one.
    UserDataManager::SetCurrentLocation(0, 1);
    EXPECT_EQ(UserDataManager::GetItemTier(7), 0);
}

TEST_F(UserDataManagerTest, UpdatingAnotherHotelLeavesTheCurrentOneAlone) {
    Boot();
    UserDataManager::SetCurrentLevel(9);
    UserDataManager::SetCurrentHotelRecommendIndex(1);
    // The value is added to the index and does not replace it, so two calls with 1 give 2.
    UserDataManager::SetCurrentHotelRecommendIndex(1);
    UserDataManager::UpdateHotel({.id = 3, .level = 4, .unlock = true});
    // There are four hotels, so id 8 matches none of them and the update is dropped without adding
    // one.
    UserDataManager::UpdateHotel({.id = 8, .unlock = true});

    EXPECT_EQ(UserDataManager::GetCurrentLevelOfHotel(1), 9);
    EXPECT_EQ(UserDataManager::GetCurrentHotelRecommendIndex(), 2);
    EXPECT_EQ(UserDataManager::GetCurrentLevelOfHotel(3), 4);
    EXPECT_FALSE(UserDataManager::IsHotelUnlock(8));
}

TEST_F(UserDataManagerTest, RecordsWithoutAHeaderAreANewPlayer) {
    Boot();
    Earn(50);
    // The header decides whether there is a save at all: without it the other records are ignored
    // and the 250 coins give way to the 200 of a new player.
    Store().Delete("USER_HASH_PATH");
    Boot();
    EXPECT_EQ(UserDataManager::GetCoin(), 200);
}

TEST_F(UserDataManagerTest, NothingIsSavedBeforeTheLoad) {
    // Saving before FirstCheck would write data that was never loaded over the player's records,
    // so it throws and leaves no header behind.
    EXPECT_THROW(UserDataManager::LocalSave(), std::logic_error);
    EXPECT_FALSE(IoHelper::LoadHashData());
}

TEST_F(UserDataManagerTest, AnImpossibleSaveGivesWayToTheLastThatLoaded) {
    // The faults range from missing records and broken JSON to values that parse but can't be
    // true, such as location 4 where indexes end at 3, a month 13 or a negative life count.
    const std::function<void()> faults[] = {
        [] { Store().Delete("USER_TEMP_PATH"); },
        [] { Store().Save("USER_HASH_PATH", "{"); },
        [] { Store().Save("GAME_PROGRESS_PATH", "{}"); },
        [] { Spoil("GAME_PROGRESS_PATH", R"("location":0)", R"("location":4)"); },
        [] { Spoil("GAME_PROGRESS_PATH", R"("region":0)", R"("region":-1)"); },
        [] { Spoil("GAME_PROGRESS_PATH", R"("id":4)", R"("id":9)"); },
        [] { Spoil("GAME_PROGRESS_PATH", R"("upgrades":[])", R"("upgrades":[{"tier":-1}])"); },
        [] { Spoil("GAME_PROGRESS_PATH", "2026-03", "2026-13"); },
        [] { Spoil("USER_ASSET_PATH", R"("life":5)", R"("life":-5)"); },
    };
    Boot();
    Earn(50);
    // This load makes the save with 200 + 50 = 250 coins the copy to fall back on.
    Boot();

    int number = 0;
    for (const auto& fault : faults) {
        SCOPED_TRACE(++number);
        // Earned after the last load, so it is in the current save but not in the copy. A result
        // of 250 instead of 251 proves which of the two was used.
        Earn(1);
        PlayerPrefs::SetInt("coin taken", 1);
        fault();
        Boot();
        EXPECT_EQ(UserDataManager::GetCoin(), 250);
        // Preferences return to the state of the copy as well, so a mark that coins were taken
        // can't outlive the coins.
        EXPECT_FALSE(PlayerPrefs::HasKey("coin taken"));
        EXPECT_TRUE(WasSetAside(number));
    }
}

TEST_F(UserDataManagerTest, WithoutASoundCopyAnImpossibleSaveGivesWayToANewPlayer) {
    Boot();
    Earn(50);
    Store().Delete("USER_ASSET_PATH");
    // Copies the save after its wallet record is gone, so the fallback is as incomplete as the
    // save itself.
    Store().KeepCopy();

    Boot();
    EXPECT_EQ(UserDataManager::GetCoin(), 200);
    // Both the save and its copy were tried and put aside, under numbers of their own.
    EXPECT_TRUE(WasSetAside(1) && WasSetAside(2));
    Boot();
    // The new player was stored, so the next start loads it quietly and does not greet a first
    // start again.
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace velmora
