#pragma once

#include "engine/core/Math.h"

namespace velmora {

/// Between places in the world and nodes of the loaded hotel's path graph.
struct CoordinateHelper {
    /// The first of the nearest; -1 when the graph has no nodes.
    static int FindNearestNode(Vec2 point);
    static Vec2 NodePosition(int nodeId);
};

}  // namespace velmora
