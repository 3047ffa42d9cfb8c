#pragma once

#include "engine/assets/Read.h"
#include "engine/graph/Waypoints.h"

namespace velmora {

/// Places joined by edges, read from `{"nodes": [...], "edges": [...]}` and never changed. `Edge` is a described
/// record that adds the game's own fields to `WaypointEdge`.
template <std::derived_from<WaypointEdge> Edge = WaypointEdge>
class WaypointGraph : public Waypoints {
public:
    const std::vector<Edge>& Edges() const { return edges; }

    /// The first edge that joins the two, in either direction; null when there is none.
    const Edge* EdgeBetween(int a, int b) const {
        const std::optional<size_t> index = EdgeIndex(a, b);
        return index ? &edges[*index] : nullptr;
    }

    friend void ReadValue(const ContentNode& node, WaypointGraph& graph) { graph = FromContent(node); }

private:
    static WaypointGraph FromContent(const ContentNode& node) {
        node.AllowOnly({"nodes", "edges"});
        WaypointGraph graph;
        for (const ContentNode& item : node.At("nodes").Items()) graph.AddNode(item);
        for (const ContentNode& item : node.At("edges").Items()) {
            graph.AddEdge(graph.edges.emplace_back(Read<Edge>(item)), item);
        }
        return graph;
    }

    std::vector<Edge> edges;
};

}  // namespace velmora
