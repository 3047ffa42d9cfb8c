/*
 * Converts fractional seconds to the nearest whole tick.
 */
#include "platform/TimeSpan.h"

#include <cmath>

namespace velmora {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN would pass through the clamp, and rounding it gives no dependable number.
    if (std::isnan(seconds)) return {};
    constexpr auto kMost = static_cast<double>(kLimit);
    return TimeSpan(std::llround(std::clamp(seconds * kTicksPerSecond, -kMost, kMost)));
}

}  // namespace velmora
