/*
 * Stores a graph of places and finds the cheapest way through it with Dijkstra's algorithm.
 * Callers use ids, while `nodes` and `links` run in parallel by index, with `indexOfId`
 * translating. Nodes must be added before the edges that name them, since `AddEdge` looks up both
 * ends.
 */
#include "engine/graph/Waypoints.h"

#include <limits>
#include <queue>

#include "engine/assets/Read.h"

namespace velmora {

Vec2 Waypoints::Position(int id) const {
    if (!HasNode(id)) throw std::out_of_range(fmt::format("the waypoint graph has no node {}", id));
    return nodes[indexOfId.at(id)].position;
}

int Waypoints::NearestNode(Vec2 point) const {
    const auto distance = [point](const WaypointNode& node) { return glm::distance(node.position, point); };
    return nodes.empty() ? kNoNode : std::ranges::min(nodes, {}, distance).id;
}

std::vector<WaypointNode> Waypoints::ShortestPath(int from, int to) const {
    if (!HasNode(from) || !HasNode(to)) return {};
    const size_t start = indexOfId.at(from), goal = indexOfId.at(to);

    std::vector<double> best(nodes.size(), std::numeric_limits<double>::infinity());
    std::vector<size_t> cameFrom(nodes.size());
    using Reached = std::pair<double, size_t>;
    // Cheapest on top; at equal cost the node added earlier comes first, which keeps the search
    // repeatable.
    std::priority_queue<Reached, std::vector<Reached>, std::greater<>> frontier;
    frontier.emplace(best[start] = 0, start);

    // No cost is negative, so the goal's cost is final once it reaches the top. If start and goal
    // are the same, the loop never runs and the path is that one node.
    while (!frontier.empty() && frontier.top().second != goal) {
        const auto [cost, node] = frontier.top();
        frontier.pop();
        // An improved node is queued again and its old entry stays: if it was reached at 5 and
        // then at 3, the entry for 5 is skipped here.
        if (cost > best[node]) continue;
        for (const Link& link : links[node]) {
            // With `>=`, a later way of equal cost does not replace the first one found.
            if (!link.passable || cost + link.cost >= best[link.node]) continue;
            cameFrom[link.node] = node;
            frontier.emplace(best[link.node] = cost + link.cost, link.node);
        }
    }
    // The loop leaves a reached goal on the queue, so an empty queue means that there is no way.
    if (frontier.empty()) return {};

    std::vector<WaypointNode> path{nodes[goal]};
    // Walks back from the goal and adds each predecessor, the start last, hence the reversal
    // below.
    for (size_t node = goal; node != start; node = cameFrom[node]) path.push_back(nodes[cameFrom[node]]);
    std::ranges::reverse(path);
    return path;
}

void Waypoints::AddNode(const ContentNode& description) {
    const WaypointNode node{Read<int>(description.At("id")), Read<Vec2>(description.At("position"))};
    description.AllowOnly({"id", "position"});
    if (node.id < 0) description.Fail("expected an id of 0 or more");
    // `emplace` leaves an existing id alone and reports false, which exposes the duplicate.
    if (!indexOfId.emplace(node.id, nodes.size()).second) description.Fail(fmt::format("a second node {}", node.id));
    nodes.push_back(node);
    // Keeps one link list per node, at the same index.
    links.emplace_back();
}

void Waypoints::AddEdge(const WaypointEdge& edge, const ContentNode& description) {
    for (const ContentNode& end : {description.At("from"), description.At("to")}) {
        if (!HasNode(Read<int>(end))) end.Fail(fmt::format("there is no node {}", end.Integer()));
    }
    if (edge.from == edge.to) description.Fail("expected two different nodes");
    const float cost = edge.cost.value_or(glm::distance(Position(edge.from), Position(edge.to)));
    if (cost < 0) description.Fail("expected a cost of 0 or more");

    const size_t from = indexOfId.at(edge.from), to = indexOfId.at(edge.to);
    links[from].push_back({to, edgeCount, cost, edge.open});
    // A one-way or closed edge is still listed at this end, only not passable, so `EdgeIndex`
    // finds it from either side.
    links[to].push_back({from, edgeCount, cost, edge.open && !edge.oneWay});
    // Both links carry the same number, which is also the edge's index in the `edges` of
    // `WaypointGraph`.
    ++edgeCount;
}

std::optional<size_t> Waypoints::EdgeIndex(int a, int b) const {
    if (!HasNode(a)) return std::nullopt;
    // Links stand in the order in which edges were added, so the earliest of several parallel
    // edges is found. An unknown `b` simply matches nothing.
    for (const Link& link : links[indexOfId.at(a)]) {
        if (nodes[link.node].id == b) return link.edge;
    }
    return std::nullopt;
}

}  // namespace velmora
