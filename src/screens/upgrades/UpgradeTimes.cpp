/*
 * Works out the length, time left, price and texts of timed upgrades from the values passed in,
 * keeping no state of its own.
 */
#include "screens/upgrades/UpgradeTimes.h"

#include <fmt/format.h>
#include <cmath>

#include "data/hotel/ItemData.h"
#include "data/save/Progress.h"

namespace velmora::UpgradeTimes {

int MinutesOfNextTier(const ItemData& item, const Upgrade& record) {
    const auto next = static_cast<size_t>(record.tier) + 1;
    return next < item.upgradeInfo.size() ? item.upgradeInfo[next].upgradeTime : 0;
}

int64_t SecondsLeft(const ItemData& item, const Upgrade& record, DateTime now) {
    const double total = MinutesOfNextTier(item, record) * 60.0;
    return static_cast<int64_t>(std::trunc(total - (now - record.upgradeTime).TotalSeconds()));
}

int SpeedUpPrice(double secondsLeft) {
    // 450 seconds cost 1, 451 cost 2, and a time already past costs 0.
    return std::max(0, static_cast<int>(std::ceil(secondsLeft / 60.0 / kMinutesPerDiamond)));
}

std::string CountdownText(int64_t seconds) {
    // 90061 seconds lose their whole day and show as 01:01:01.
    const int64_t shown = std::max<int64_t>(0, seconds) % 86400;
    return fmt::format("{:02}:{:02}:{:02}", shown / 3600, shown / 60 % 60, shown % 60);
}

int ExchangeGems(int coinNeed, int coins, int rate, int gemNeed) {
    // Needing 500 coins with 200 in hand at rate 100 takes 3 gems, plus gemNeed; the max keeps a
    // rate of 0 from dividing.
    const double missing = static_cast<double>(coinNeed - coins) / std::max(1, rate);
    return static_cast<int>(std::ceil(missing)) + gemNeed;
}

std::string NameKey(int id, std::string_view name) {
    return fmt::format("{}{}", id, name);
}

}  // namespace velmora::UpgradeTimes
