#pragma once

#include "engine/graph/WaypointGraph.h"
#include "level/people/MoveType.h"

namespace velmora {

struct PathEdge : WaypointEdge {
    MoveType moveType = MoveType::Walk;
    /// The sort order of whoever is on this edge.
    int orderInLayer = 0;
};
BOOST_DESCRIBE_STRUCT(PathEdge, (WaypointEdge), (moveType, orderInLayer))

/// The ways through a hotel.
using PathGraph = WaypointGraph<PathEdge>;

}  // namespace velmora
