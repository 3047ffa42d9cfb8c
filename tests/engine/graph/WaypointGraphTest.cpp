/*
 * Builds small road maps from JSON and checks the cheapest path, the lookups of edges and nodes,
 * and the refusal of broken maps. The tests add their own edges, as JSON text, to the same five
 * nodes.
 */
#include "engine/graph/WaypointGraph.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

struct Road : WaypointEdge {
    std::string name;
};
BOOST_DESCRIBE_STRUCT(Road, (WaypointEdge), (name))

/// A square of side 1 numbered anticlockwise, and a node apart.
WaypointGraph<Road> Square(const std::string& edges, const std::string& apart = "9") {
    return ParseJson<WaypointGraph<Road>>("map", R"({"nodes": [{"id": 1, "position": [0, 0]},
        {"id": 2, "position": [1, 0]}, {"id": 3, "position": [1, 1]}, {"id": 4, "position": [0, 1]},
        {"position": [5, 5], "id": )" + apart + R"(}], "edges": [)" +
                                                     edges + "]}");
}

TEST(WaypointGraphTest, FindsTheCheapestWayThatMayBeWalked) {
    // The ring gives two equal ways from 1 to 3, and the one through 2 is taken although the edges
    // at 4 are listed first. The last comma lets the diagonal follow. An unreachable or unknown
    // goal gives an empty path, and a path from a node to itself holds that one node.
    const std::string ring = R"({"from":1,"to":4}, {"from":4,"to":3}, {"from":1,"to":2}, {"from":2,"to":3},)";
    const std::tuple<std::string, int, int, std::vector<int>> cases[] = {
        {R"({"from":1,"to":3})", 3, 1, {3, 1}},
        {R"({"from":1,"to":3,"cost":2.5})", 1, 3, {1, 2, 3}},
        {R"({"from":1,"to":3,"open":false})", 1, 3, {1, 2, 3}},
        {R"({"from":1,"to":3,"oneWay":true})", 1, 3, {1, 3}},
        {R"({"from":1,"to":3,"oneWay":true})", 3, 1, {3, 2, 1}},
        {R"({"from":1,"to":3})", 2, 2, {2}},
        {R"({"from":1,"to":3})", 1, 9, {}},
        {R"({"from":1,"to":3})", 1, 77, {}}};
    for (const auto& [diagonal, from, to, expected] : cases) {
        std::vector<int> ids;
        for (const WaypointNode& node : Square(ring + diagonal).ShortestPath(from, to)) ids.push_back(node.id);
        EXPECT_EQ(ids, expected) << diagonal << " from " << from << " to " << to;
    }
}

TEST(WaypointGraphTest, LookupsTakeTheFirstMatch) {
    const auto graph = Square(R"({"from":1,"to":2,"oneWay":true,"name":"up"}, {"from":2,"to":1,"name":"down"})");
    // Asked from 2 to 1, it still gives the one-way edge from 1 to 2, because that is listed
    // first.
    EXPECT_EQ(graph.EdgeBetween(2, 1)->name, "up");
    EXPECT_EQ(graph.EdgeBetween(1, 3), nullptr);
    // Nodes 2 and 3 are both half a unit away.
    EXPECT_EQ(graph.NearestNode({1, 0.5f}), 2);
    EXPECT_EQ(WaypointGraph<>().NearestNode({0, 0}), Waypoints::kNoNode);
    EXPECT_THROW(graph.Position(77), std::out_of_range);
}

TEST(WaypointGraphTest, RefusesBrokenContent) {
    for (const char* edge : {R"({"from":1,"to":7})", R"({"from":1,"to":1})", R"({"from":1,"to":2,"cost":-1})"}) {
        EXPECT_THROW(Square(edge), ContentError) << edge;
    }
    // Gives the fifth node an id that is already taken.
    EXPECT_THROW(Square("", "2"), ContentError);
}

}  // namespace
}  // namespace velmora
