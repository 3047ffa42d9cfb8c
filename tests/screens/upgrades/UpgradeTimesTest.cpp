/*
 * Checks the arithmetic behind tier upgrades: prices in diamonds, countdown text, time left, and
 * which values a table of tiers changes. The functions are static and take the item, the record
 * and the present time as arguments, so plain tests without a fixture or a running app are enough.
 */
#include <gtest/gtest.h>

#include "data/hotel/ItemData.h"
#include "data/save/Progress.h"
#include "screens/upgrades/UpgradeInfo.h"
#include "screens/upgrades/UpgradeTimes.h"

namespace velmora {
namespace {

TEST(UpgradeTimesTest, ASpeedUpCostsADiamondPerStartedSevenAndAHalfMinutes) {
    struct Case {
        double seconds;
        int diamonds;
    };
    // 450 s is exactly one step of seven and a half minutes and costs 1, while 451 s has started a
    // second step. 3600 / 450 is exactly 8, so no extra step is added.
    for (const auto [seconds, diamonds] : {Case{0, 0}, Case{1, 1}, Case{450, 1}, Case{451, 2}, Case{3600, 8}}) {
        EXPECT_EQ(UpgradeTimes::SpeedUpPrice(seconds), diamonds) << seconds;
    }
}

TEST(UpgradeTimesTest, MissingCoinsAreRoundedUpToDiamondsOnTopOfTheTiersOwn) {
    // 250 coins are missing, which makes 25 diamonds at 10 coins each, plus the tier's 2. Below, a
    // single missing coin still costs a whole diamond, plus 3.
    EXPECT_EQ(UpgradeTimes::ExchangeGems(1000, 750, 10, 2), 27);
    EXPECT_EQ(UpgradeTimes::ExchangeGems(100, 99, 10, 3), 4);
}

TEST(UpgradeTimesTest, ACountdownShowsTheHoursOfTheDayPartOnly) {
    EXPECT_EQ(UpgradeTimes::CountdownText(59), "00:00:59");
    EXPECT_EQ(UpgradeTimes::CountdownText(3 * 3600 + 61), "03:01:01");
    // Whole days are dropped, not carried into the hours, so 26 hours read as 2.
    EXPECT_EQ(UpgradeTimes::CountdownText(26 * 3600), "02:00:00");
}

TEST(UpgradeTimesTest, TheTimeLeftComesFromTheStartAndTheNextTiersMinutes) {
    const ItemData item{.id = 1, .upgradeInfo = {{}, {.tier = 1, .upgradeTime = 20}, {.tier = 2}}};
    const Upgrade record{.id = 1, .tier = 0, .upgradeTime = DateTime(2026, 3, 2, 10), .upgrading = true};
    // A record at tier 0 takes its 20 minutes from entry 1, and 5:30 of them are gone. Once the
    // time is over the result goes negative instead of stopping at 0.
    EXPECT_EQ(UpgradeTimes::SecondsLeft(item, record, DateTime(2026, 3, 2, 10, 5, 30)), 14 * 60 + 30);
    EXPECT_LT(UpgradeTimes::SecondsLeft(item, record, DateTime(2026, 3, 2, 11)), 0);
    // Tier 2 is the last entry, so there is no next tier to take minutes from.
    EXPECT_EQ(UpgradeTimes::MinutesOfNextTier(item, Upgrade{.tier = 2}), 0);
}

TEST(UpgradeInfoTest, OnlyTheValuesThatSomeTierChangesAreListedInTheOrderTheyFirstChange) {
    const ItemData room{.upgradeInfo = {{.checkInCost = 10, .checkOutCost = 10},
                                        {.bonusWaitTime = 1, .checkInCost = 12, .checkOutCost = 10},
                                        {.bonusWaitTime = 1, .checkInCost = 15, .checkOutCost = 14}}};
    // The first two change at the second entry and checkOutCost only at the third, so it comes
    // last.
    EXPECT_EQ(UpgradeInfoController::ChangedFields(room),
              (std::vector{InfoType::bonusWaitTime, InfoType::CheckinCost, InfoType::CheckOutCost}));
    const ItemData machine{.upgradeInfo = {{.completeTime = 3}, {.completeTime = 2.5f}, {.completeTime = 2}}};
    EXPECT_EQ(UpgradeInfoController::ChangedFields(machine), std::vector{InfoType::completeTime});
}

}  // namespace
}  // namespace velmora
