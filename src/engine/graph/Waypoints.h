#pragma once

#include <boost/describe.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "engine/core/Math.h"

namespace velmora {

struct WaypointNode {
    int id = 0;
    Vec2 position{0};
};
BOOST_DESCRIBE_STRUCT(WaypointNode, (), (id, position))

/// What the path finder needs of an edge. A game derives its own edge record from it.
struct WaypointEdge {
    int from = 0;
    int to = 0;
    /// Left out, the distance between its ends.
    std::optional<float> cost;
    bool oneWay = false;
    bool open = true;
};
BOOST_DESCRIBE_STRUCT(WaypointEdge, (), (from, to, cost, oneWay, open))

/// The nodes of a `WaypointGraph` and the search for paths, which do not depend on the kind of edge.
class Waypoints {
public:
    static constexpr int kNoNode = -1;

    const std::vector<WaypointNode>& Nodes() const { return nodes; }
    bool HasNode(int id) const { return indexOfId.contains(id); }
    /// Throws when there is no such node.
    Vec2 Position(int id) const;
    /// The first of the nearest; `kNoNode` when there are none.
    int NearestNode(Vec2 point) const;

    /// The cheapest way, with both ends; empty when there is none or an id is unknown. Equal ways are decided by the
    /// order of the nodes and edges, so the answer is always the same.
    std::vector<WaypointNode> ShortestPath(int from, int to) const;

protected:
    void AddNode(const ContentNode& description);
    /// Edges are numbered in the order in which they are added.
    void AddEdge(const WaypointEdge& edge, const ContentNode& description);
    std::optional<size_t> EdgeIndex(int a, int b) const;

private:
    /// An edge as seen from one of its ends.
    struct Link {
        size_t node;
        size_t edge;
        float cost;
        bool passable;
    };

    std::vector<WaypointNode> nodes;
    std::vector<std::vector<Link>> links;
    std::unordered_map<int, size_t> indexOfId;
    size_t edgeCount = 0;
};

}  // namespace velmora
