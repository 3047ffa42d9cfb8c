/*
 * Plays a level by scripted input up to the first order of one guest, then checks what an order
 * pays and what boosters use up. The fixture's constructor does the shared set-up, so a test
 * begins with that guest ordering in room 1 and with references to the running level and room.
 * Waiting goes through WaitFor, which advances the session in small steps until a condition holds.
 */
#include "data/GameDataManager.h"
#include "data/UserDataManager.h"
#include "game_support/GameTest.h"
#include "level/GamePlayController.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/map/MapController.h"
#include "level/spots/BaseRoom.h"

namespace velmora {
namespace {

constexpr int kCoffeeOrder = 1;
constexpr int kCoffeeItem = 3;

class OrderPhaseTest : public GameTest {
public:
    /// Up to the moment when the first guest, who wants two coffees, asks for one in room 1.
    OrderPhaseTest() {
        Drive("fixture passed=2\ntap btnPlay\nuntil gameState Play 10");
        level = GamePlayController::Instance();
        room = MapController::Instance()->GetRoom(0);
        WaitFor([&] { return !level->guestFactory->GetCurrentGuest().empty(); });
        // Replaces whatever orders the guest was given, so that the number and kind of orders in
        // the room are known.
        level->guestFactory->GetCurrentGuest().at(0)->_timeLine.ordersInRoom = {kCoffeeOrder, kCoffeeOrder};
        Drive("wait 6\ntap checkIn\nwait 2\ntap room1");
        WaitFor([&] { return room->HasOrderingGuest(); });
    }

    void WaitFor(const std::function<bool()>& condition) {
        // At most 200 steps of 0.1, so a condition that stays false fails after 20 instead of
        // hanging. The assertion below leaves this helper alone; the calling test carries on.
        for (int step = 0; step < 200 && !condition(); ++step) session.Wait(0.1);
        ASSERT_TRUE(condition());
    }

    Ref<GamePlayController> level;
    Ref<BaseRoom> room;
};

TEST_F(OrderPhaseTest, OrdersComeOnePhaseAfterAnotherAtThePriceThatTheLevelBeganWith) {
    const int before = level->Results()._totalCoinEarn;
    // The upgrade lands after the level has begun, so a price looked up anew at serving time would
    // differ from the tier 0 price expected below.
    UserDataManager::SetUpgraded(kCoffeeItem, 2);
    Drive("tap coffeeShelf\ntap room1");
    WaitFor([&] { return level->Results()._totalCoinEarn > before; });
    EXPECT_EQ(level->Results()._totalCoinEarn - before,
              GameDataManager::Instance()->GetUpgradeData(kCoffeeItem, 0).price);
    WaitFor([&] { return room->HasOrderingGuest(); });
}

TEST_F(OrderPhaseTest, TheDiscoRestoresPatienceAndEachBoosterCostsOne) {
    UserDataManager::UpdateUserAsset(RewardType::DISCO_HELPER, 1, SourceCurrency::SHOP);
    const int discos = UserDataManager::GetAmountDataAsset(RewardType::DISCO_HELPER);
    // Two waits of 0.8 make 1.6 times the base wait, so both orders can remain only if the booster
    // between them restored patience.
    const float mostOfThePatience = level->GetOrderBaseWaitTime(kCoffeeOrder) * 0.8f;
    session.Wait(mostOfThePatience);
    level->UserBooster(2);
    session.Wait(mostOfThePatience);
    EXPECT_EQ(room->GetGuestRemainOrder(), 2);
    EXPECT_EQ(UserDataManager::GetAmountDataAsset(RewardType::DISCO_HELPER), discos - 1);

    UserDataManager::UpdateUserAsset(RewardType::MAGIC_WANT_HELPER, 1, SourceCurrency::SHOP);
    const int wands = UserDataManager::GetAmountDataAsset(RewardType::MAGIC_WANT_HELPER);
    level->UserBooster(1);
    EXPECT_EQ(UserDataManager::GetAmountDataAsset(RewardType::MAGIC_WANT_HELPER), wands - 1);
}

}  // namespace

}  // namespace velmora
