/*
 * Formats whole minutes, with seconds for a countdown under an hour, as short texts for timers.
 */
#include "shell/utilities/StringHelper.h"

#include <fmt/format.h>

namespace velmora {
namespace {

constexpr int kHour = 60;
constexpr int kDay = 24 * kHour;

}  // namespace

std::string StringHelper::ConverMinuteToTimeShowAtUI(int minuteValue) {
    if (minuteValue < kHour) return fmt::format("{}m", minuteValue);
    if (minuteValue % kHour == 0) return fmt::format("{}h", minuteValue / kHour);
    return fmt::format("{:02}h {:02}m", minuteValue / kHour, minuteValue % kHour);
}

std::string StringHelper::ConverMinuteToTimeShowAtCounter(int minuteValue, int second) {
    // Exactly 1440 minutes is not above a day and ends as "24h"; 1500 gives "1d 1h", and minutes
    // left over are dropped.
    if (minuteValue > kDay) return fmt::format("{}d {}h", minuteValue / kDay, minuteValue % kDay / kHour);
    if (minuteValue >= kHour) return ConverMinuteToTimeShowAtUI(minuteValue);
    return fmt::format("{:02}m {:02}s", minuteValue, second);
}

}  // namespace velmora
