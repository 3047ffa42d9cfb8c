/*
 * Loads a hotel of five items, three orders and two levels, and checks the lookups GameDataManager
 * makes from it together with the player's save. The fixture puts the order, booster and feature
 * files in place, loads a fresh save and hands the parsed hotel to the manager. Tests then move
 * the save with UserDataManager and ask again, so the same question gets a new answer without
 * reloading the hotel.
 */
#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "support/PlatformTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Item 1 is a hidden cup, 2 and 3 are drinks, 10 and 11 their machines.
constexpr std::string_view kHotel = R"({
  "listIdItemMappingToTheirMachines": [{"id": 2, "idMachine": 10}, {"id": 3, "idMachine": 11}],
  "data": {
    "items": [
      {"id": 1, "isHideAtShop": true},
      {"id": 2, "mainItemId": -1, "upgradeInfo": [{"tier": 0}]},
      {"id": 3, "mainItemId": 2, "levelUnlock": 1, "isHideAtShop": true},
      {"id": 10, "upgradeInfo": [{"tier": 0, "completeTime": 8, "slot": 1}, {"tier": 1, "completeTime": 5, "slot": 3}]},
      {"id": 11, "upgradeInfo": [{"tier": 0, "completeTime": 2}]}],
    "orders": "orders",
    "levels": [
      {"id": 1, "customerCount": 2, "amountOrder": 5, "listDefaultGuestOrderDatas": [{"listOrders": [20, 20]}, {}]},
      {"id": 2, "listLevelMachine": [{"idItem": 10, "levelExpect": 1}]}],
    "timeLines": [{"level": 1, "spawnInfos": [{}, {}]}, {"level": 2}]}})";

class GameDataManagerTest : public PlatformTest {
protected:
    GameDataManagerTest() {
        // Has to exist before the hotel is parsed: its "orders" entry names this file, and parsing
        // fails if the file is missing.
        content.Write("orders.json", R"([
          {"id": 20, "type": "InRoom", "productId": [2]},
          {"id": 21, "type": "InRoom", "productId": [1, 3, 2]},
          {"id": 22, "type": "CheckIn", "productId": [3]}])");
        content.Write("boosters.json", R"([
          {"boosterType": "Rocket", "levelUnlock": 3},
          {"boosterType": "SuperStaff", "hotelUnlock": 1, "levelUnlock": 1}])");
        content.Write("features.json", R"({"data": [{"type": "LIKE", "levelUnlock": 3}]})");
        Register<GameDataManager>();
        // Loads the save first, because the lookups below depend on the player's level, hotel and
        // upgrades.
        UserDataManager::FirstCheck();
        Make(R"({"GameDataManager": {"_boosterBaseData": "boosters", "_featureData": "features"}})");
        game = GameDataManager::Instance();
        game->UpdateHotelData(Asset(ParseJson<HotelInfo>("hotel", kHotel)));
    }

    Ref<GameDataManager> game;
};

TEST_F(GameDataManagerTest, LevelLookupsFollowTheSave) {
    EXPECT_EQ(game->GetCurrentLevel()->TotalOrder(), 3);
    // Product 3 takes 2 on machine 11 and product 2 takes 8 on machine 10 at tier 0; product 1 has
    // no machine and adds nothing.
    EXPECT_EQ(game->GetProductTime(21), 2 + 8);
    EXPECT_THAT(game->GetAllUnlockedOrderInRoomId(), ElementsAre(20));

    // The save counts levels passed, so 1 means that level 2 is next. That level expects machine
    // 10 at tier 1, which takes 5 and has 3 slots, and item 3 is now unlocked, which lets order 21
    // in. Order 22 stays out because it is a check-in.
    UserDataManager::SetCurrentLevel(1);
    EXPECT_EQ(game->GetDesignData()->level, 2);
    EXPECT_EQ(game->GetProductTime(21), 2 + 5);
    EXPECT_EQ(game->GetSlotDrinkMachineExpected(10), 3);
    EXPECT_THAT(game->GetAllUnlockedOrderInRoomId(), ElementsAre(20, 21));

    // Both levels are passed, so there is no current one: the level lookup gives an empty result,
    // but asking for its duration throws.
    UserDataManager::SetCurrentLevel(2);
    EXPECT_FALSE(game->GetCurrentLevel());
    EXPECT_THROW(game->GetGameDuration(), std::out_of_range);
}

TEST_F(GameDataManagerTest, TierLookupsSeeOnlyWhatTheCatalogueShows) {
    EXPECT_THAT(game->GetAllItemId(), ElementsAre(2, 10, 11));
    EXPECT_TRUE(game->isSubItem(3) && !game->isSubItem(2) && !game->isSubItem(1) && !game->isSubItem(99));
    EXPECT_TRUE(game->IsItemUnlock(1) && !game->IsItemUnlock(3) && !game->IsItemUnlock(99));
    // Order 21 goes by product 2, the main item, although 1 and 3 come before it. Order 22 holds
    // only a sub item and falls back to that item's machine.
    EXPECT_EQ(game->GetIdMainMachineOfOrder(21), 10);
    EXPECT_EQ(game->GetIdMainMachineOfOrder(22), 11);
    EXPECT_THROW(game->GetUpgradeData(3, 0), std::out_of_range);
    EXPECT_THROW(game->GetUpgradeData(10, 2), std::out_of_range);

    EXPECT_FALSE(game->IsMaxUpgradeAllItem());
    // Items 2 and 11 have a single tier and count as finished from the start, so machine 10 at its
    // last tier, 1, completes the set.
    UserDataManager::SetUpgraded(10, 1);
    EXPECT_TRUE(game->IsMaxUpgradeAllItem());
}

TEST_F(GameDataManagerTest, TraysMatchWholeOrdersInTheirOrder) {
    EXPECT_TRUE(game->CanMix(1, {}) && game->CanMix(2, {}) && game->CanMix(2, {1, 3}));
    // Order 21 begins with 1 and 3, but no order consists of just these two, so 3 can't join 1.
    // The other two trays hold the right products in the wrong order or in no order at all.
    EXPECT_FALSE(game->CanMix(3, {1}) || game->CanMix(2, {3, 1}) || game->CanMix(1, {2}));
    EXPECT_TRUE(game->CanServe(21, {1, 3, 2}));
    EXPECT_FALSE(game->CanServe(21, {1, 2, 3}) || game->CanServe(99, {}));
    // Order 21 contains product 3 as well, but only 22 consists of it alone.
    EXPECT_EQ(game->GetIdOrderHasProduct({3}), 22);
    EXPECT_FALSE(game->GetCheckInDataById(20));
    EXPECT_THROW(game->GetOrderType(99), std::out_of_range);
}

TEST_F(GameDataManagerTest, AWeightedPickNeverTakesAnOrderWithoutWeight) {
    // The pick is random, so a single draw could miss a mistake. Pairs are an order and its
    // weight; when the weights sum to 0, or the list is empty, the result is 0.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(GameDataManager::RandomOrder({{5, 0}, {6, 1}, {7, 0}}), 6);
    }
    EXPECT_EQ(GameDataManager::RandomOrder({{5, 0}}), 0);
    EXPECT_EQ(GameDataManager::RandomOrder({}), 0);
}

TEST_F(GameDataManagerTest, BoostersAndFeaturesUnlockWithTheLevelAboutToBePlayed) {
    struct Case {
        int hotel, passed;
        bool third, secondHotel;
    };
    // Rocket unlocks at level 3, so 2 levels passed are enough and 1 is not. In the second hotel
    // it is open from the start, whereas SuperStaff stays shut in the first hotel even after 50
    // levels.
    for (const Case& at : {Case{0, 1, false, false}, {0, 2, true, false}, {0, 50, true, false}, {1, 0, true, true}}) {
        SCOPED_TRACE(fmt::format("hotel {}, {} passed", at.hotel, at.passed));
        UserDataManager::SetCurrentLocation(0, at.hotel);
        UserDataManager::SetCurrentLevel(at.passed);
        EXPECT_EQ(game->IsBoosterUnlock(BoosterType::Rocket), at.third);
        EXPECT_EQ(game->IsFeatureUnlock(FeatureType::LIKE), at.third);
        EXPECT_EQ(game->IsNoBoosterUnlock(), !at.third);
        EXPECT_EQ(game->IsBoosterUnlock(BoosterType::SuperStaff), at.secondHotel);
        // What the data don't list is treated in opposite ways: an unlisted booster is locked, an
        // unlisted feature is open.
        EXPECT_FALSE(game->IsBoosterUnlock(BoosterType::DjinnTonic));
        EXPECT_TRUE(game->IsFeatureUnlock(FeatureType::HAPPY));
    }
    UserDataManager::AddNewRegion();
    // In a new region the features stay open while Rocket has to be unlocked again.
    EXPECT_TRUE(game->IsFeatureUnlock(FeatureType::LIKE));
    EXPECT_FALSE(game->IsBoosterUnlock(BoosterType::Rocket));
}

TEST_F(GameDataManagerTest, AHotelThatContradictsItselfIsRefused) {
    const std::array<std::string_view, 3> cases[] = {
        {R"("id": 11)", R"("id": 10)", "item 10 is listed twice"},
        {R"("tier": 1)", R"("tier": 2)", "expected tier 1, found 2"},
        {R"("mainItemId": 2)", R"("mainItemId": 7)", "unknown main item 7"},
        {R"({"id": 2, "listLevel)", R"({"id": 3, "listLevel)", "expected level 2, found 3"},
        {R"("levelExpect": 1)", R"("levelExpect": 2)", "tier 2, which item 10 lacks"},
        {R"("idItem": 10)", R"("idItem": 12)", "unknown item 12"},
        {"[{}, {}]", "[{}]", "2 guests but 1 spawn windows"},
        {R"({"level": 2})", R"({"level": 3})", "level 2 has no time line"},
        {"20]}, {}]", "20]}]", "no order plans or 2"},
        {R"(: "orders")", R"(: "menu")", "no file menu.json"},
    };
    for (const auto& [from, to, problem] : cases) {
        std::string hotel(kHotel);
        // Only the first match is changed, so a text to replace must be long enough to hit the
        // intended place. If kHotel no longer contains it, replace throws and the test fails.
        hotel.replace(hotel.find(from), from.size(), to);
        EXPECT_THAT([&] { ParseJson<HotelInfo>("hotel", hotel); }, ThrowsMessage<ContentError>(HasSubstr(problem)));
    }
}

TEST_F(GameDataManagerTest, AMisspeltBoosterStopsTheLoad) {
    // Removes the fixture's manager before another one is made with the faulty file.
    game->Object().Destroy();
    content.Write("misspelt.json", R"([{"boosterType": "Rockit"}])");
    EXPECT_THROW(Make(R"({"GameDataManager": {"_boosterBaseData": "misspelt"}})"), ContentError);
}

}  // namespace

}  // namespace velmora
