/*
 * Turns the running total of work into release times, with the first entry at 0.
 */
#include "level/orders/PhaseTimeline.h"

namespace velmora {

std::vector<float> GetListPhaseOrderTimeLine(std::span<const DataCalculateOrderInRoom> list) {
    constexpr float kSpread = 0.25f;
    std::vector<float> times;
    float done = 0, previous = 0, delay = 0;
    for (const DataCalculateOrderInRoom& entry : list) {
        done += entry.minTimePretendComplete;
        const float time = times.empty() ? 0 : std::max(done - entry.waitTimeGreen, 0.0f);
        // Compares the times before any delay, so three entries due at 0 come out as 0, 0.25 and
        // 0.5.
        delay = !times.empty() && time == previous ? delay + kSpread : 0;
        previous = time;
        times.push_back(time + delay);
    }
    return times;
}

}  // namespace velmora
