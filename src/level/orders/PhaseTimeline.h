#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"

namespace velmora {

class BaseRoom;

/// One room's part in a phase of in-room orders.
struct DataCalculateOrderInRoom {
    Ref<BaseRoom> room;
    /// The least seconds that its work takes.
    float minTimePretendComplete = 0;
    /// The seconds for which its guest stays happy.
    float waitTimeGreen = 0;
};

/// When to release each entry so that, worked one after the other, all can be served while their guests are happy.
std::vector<float> GetListPhaseOrderTimeLine(std::span<const DataCalculateOrderInRoom> list);

}  // namespace velmora
