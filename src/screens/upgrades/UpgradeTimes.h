#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace velmora {

struct ItemData;
struct Upgrade;

/// The arithmetic of timed upgrades, which the engine, the tab and the cars share.
namespace UpgradeTimes {

/// Minutes of a running upgrade that one diamond buys off.
inline constexpr double kMinutesPerDiamond = 7.5;

/// The minutes that the tier after the record's takes; 0 at the last tier.
int MinutesOfNextTier(const ItemData& item, const Upgrade& record);
/// Whole seconds, truncated toward zero; negative once the time has passed.
int64_t SecondsLeft(const ItemData& item, const Upgrade& record, DateTime now);
/// One diamond per started 7.5 minutes.
int SpeedUpPrice(double secondsLeft);
/// "hh:mm:ss" of the day part: whole days are not shown.
std::string CountdownText(int64_t seconds);
/// The diamonds that stand in for the missing coins, with the tier's own diamonds.
int ExchangeGems(int coinNeed, int coins, int rate, int gemNeed);
/// The preference key that holds the seconds left of the item's running upgrade.
std::string NameKey(int id, std::string_view name);

}  // namespace UpgradeTimes

}  // namespace velmora
