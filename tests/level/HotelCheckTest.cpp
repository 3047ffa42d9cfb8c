/*
 * Spoils one thing at a time in a hotel that is otherwise valid, and expects the map's check to
 * name the place and the problem. The data cases edit a Draft, wrap it as an asset and swap it in
 * for the map's own hotel data; the scene cases swap fields of the map, its rooms and its desks.
 * Both go through ComplaintWith, which runs the check between two swaps, so that one loaded map
 * serves a whole test. ComplaintWithout uses the same path with a rebuilt graph.
 */
#include "data/FindBy.h"
#include "data/hotel/HotelInfo.h"
#include "game_support/GameTest.h"
#include "level/map/MapController.h"
#include "level/spots/BaseRoom.h"
#include "level/spots/CheckInLocation.h"
#include "level/stations/Upgradeable.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A copy of the first hotel's data, to be spoilt.
struct Draft {
    // The result is dereferenced unchecked, so the id must be in the draft. The reference points
    // into the draft's own data, so a change through it stays out of the map until the draft is
    // swapped in.
    OrderData& Order(int id) { return *FindById(info.data.orders, id); }
    ItemData& Item(int id) { return *FindById(info.data.items, id); }
    /// The first one with orders to plan.
    LevelData& Level() {
        // At least one level must have orders, as the result of the search is dereferenced without
        // a look at the end.
        return *std::ranges::find_if(info.data.levels, [](const LevelData& level) { return level.TotalOrder() > 0; });
    }
    std::vector<MappingIdWithListSprite>& Pictures() { return pictures.listResourceItemOnHandAndUI; }

    // The order of these two fields matters: the braces that build a Draft fill the info first and
    // the pictures second.
    HotelInfo info;
    MapResourceItemOnHandAndUI pictures;
};

class HotelCheckTest : public GameTest {
public:
    void SetUp() override {
        // The fixture has to run first, since it puts up the map that the next line takes hold of.
        Drive("fixture passed=0");
        map = MapController::Instance();
    }

    /// The complaint about the hotel as it stands now; empty when there is none.
    std::string Complaint() const {
        // Only a ContentError becomes a complaint. Any other exception passes through and fails
        // the test.
        try {
            map->Check(Content::Cached("templates/seaside/map").At("MapController"));
        } catch (const ContentError& error) {
            return error.what();
        }
        return {};
    }

    // With type_identity_t, T is deduced from the field alone, so callers can pass {}, nullptr or
    // {999} and have it converted to the field's type.
    template <class T>
    std::string ComplaintWith(T& field, std::type_identity_t<T> value) const {
        // After the first swap, value holds the old content, and the second swap puts it back.
        // Complaint returns normally on a ContentError, so the field is also restored when the
        // check objects.
        std::swap(field, value);
        std::string complaint = Complaint();
        std::swap(field, value);
        return complaint;
    }

    /// With every edge at that node closed.
    std::string ComplaintWithout(int node) const {
        // Every entry is written with a leading comma, and substr(1) cuts the first one off. This
        // needs at least one node and one edge, as substr(1) throws on an empty string.
        std::string nodes, edges;
        for (const WaypointNode& each : map->graph->Nodes()) {
            nodes += fmt::format(R"(,{{"id": {}, "position": [{}, {}]}})", each.id, each.position.x, each.position.y);
        }
        for (const PathEdge& edge : map->graph->Edges()) {
            // Edges at the node stay in the list but are closed: without node 23, an edge from 23
            // to 5 gets "open": false and one from 4 to 5 stays open.
            const bool open = edge.from != node && edge.to != node;
            edges += fmt::format(R"(,{{"from": {}, "to": {}, "open": {}}})", edge.from, edge.to, open);
        }
        const ContentDocument graph(
            "graph", fmt::format(R"({{"nodes": [{}], "edges": [{}]}})", nodes.substr(1), edges.substr(1)));
        return ComplaintWith(map->graph, Asset(Read<PathGraph>(graph.Root())));
    }

    Ref<MapController> map;
};

TEST_F(HotelCheckTest, BadDataIsBlamedOnItsFile) {
    const struct {
        void (*spoil)(Draft&);
        const char *file, *problem;
    } cases[] = {
        {[](Draft& d) { d.Order(-1).type = OrderType::Other; }, "1/info", "order -1 must be the check-out"},
        {[](Draft& d) { d.Order(0).productId = {3}; }, "1/info", "order 0 must be the cleaning item"},
        {[](Draft& d) { d.Order(10).type = OrderType::InRoom; }, "1/orders", "order 10 is kept for the taxi"},
        {[](Draft& d) { d.Order(2).productId = {3}; }, "1/orders", "orders 1 and 2 have the same products"},
        {[](Draft& d) { d.Order(2).productId = {99}; }, "1/orders", "no item 99"},
        {[](Draft& d) {
             // The order asks for 5 and 3 together, yet the complaint expected is about 5 alone, a
             // part of that set.
             d.Order(2).productId = {5, 3};
         },
         "1/orders", "no order has the products [5]"},
        {[](Draft& d) {
             d.Order(22).productId = {21, 22};
         },
         "seaside/map", "\"room2\" is the first room of no"},
        {[](Draft& d) { d.Item(22).isHideAtShop = true; }, "seaside/map", "item 22 are needed, but it is hidden"},
        {[](Draft& d) { d.Item(2).upgradeInfo[1].slot = 0; }, "seaside/map", "tier 1 of item 2 has no slot"},
        {[](Draft& d) { ++d.Item(2).levelUnlock; }, "1/orders", "order 1 is unlocked before \"coffeeMachine\""},
        {[](Draft& d) { d.Pictures().erase(d.Pictures().begin()); }, "1/orderSprites", "has no pictures"},
        {[](Draft& d) { d.Pictures().push_back(d.Pictures().front()); }, "1/orderSprites", "is listed twice"},
        {[](Draft& d) { FindById(d.Pictures(), 1)->sprUI.resize(2); }, "1/orderSprites", "no sprUI for tier 2"},
        {[](Draft& d) { d.Item(21).upgradeInfo.emplace_back(); }, "seaside/map", "no look for tier 4 of item 21"},
        {[](Draft& d) { d.Level().amountOrderBeforeRoom = 99; }, "1/levels", "more mini orders than guests"},
        {[](Draft& d) { d.Level().amountOrder = 99; }, "1/levels", "more than 4 orders a guest"},
        {[](Draft& d) { d.Level().listLevelItem.clear(); }, "1/levels", "expects no tier of item 3"},
        {[](Draft& d) { d.Item(3).mainItemId = 0; }, "1/levels", "order 1 is worth nothing"},
        {[](Draft& d) {
             // Time lines are found by level id less one, so level 1 uses entry 0. Every window is
             // set to 0, because one limit left over would make the sum more than 0.
             for (SpawnInfo& window : d.info.data.timeLines[d.Level().id - 1].spawnInfos) window.limitOrder = 0;
         },
         "1/levels", "its guests' limits hold 0"},
    };
    // The untouched hotel must pass first; otherwise a complaint below could come from something
    // other than the spoilt value.
    ASSERT_EQ(Complaint(), "");
    for (const auto& [spoil, file, problem] : cases) {
        // Each case copies the map's data afresh, which ComplaintWith has put back by then, so the
        // damage of one case does not add to the next.
        Draft draft{*map->hotelInfo, *map->hotelInfo->resourceItemOnHandAndUi};
        spoil(draft);
        // The pictures are attached after the spoiling and before the info is wrapped in turn, so
        // that the check sees the changed ones.
        draft.info.resourceItemOnHandAndUi = Asset(draft.pictures);
        EXPECT_THAT(ComplaintWith(map->hotelInfo, Asset(draft.info)), AllOf(HasSubstr(file), HasSubstr(problem)));
    }
}

TEST_F(HotelCheckTest, ABadSceneIsBlamedOnItsPlace) {
    BaseRoom& room = *map->GetRoom(1);
    // The complaints are all gathered while this array is built, from top to bottom, each field
    // being restored before the next is swapped. The loop below only compares texts.
    const std::pair<std::string, const char*> cases[] = {
        {ComplaintWith(map->autoMachines, {}), "autoMachines: a hotel needs an automatic machine"},
        {ComplaintWith(map->rooms, {&room}), "rooms: expected \"room1\" to be listed once"},
        {ComplaintWith(map->taxiPos, nullptr), "taxiPos: a hotel with a taxi desk needs a taxi stop"},
        {ComplaintWith(map->orderComponentPools, nullptr), "no pool for product 5"},
        {ComplaintWith(map->spawnNodeIds, {999}), "spawnNodeIds: the graph has no node 999"},
        {ComplaintWith(map->checkInOutLocations[1]->checkInNode, 0), "\"checkOut\" needs a checkInNode"},
        {ComplaintWith(room.orderList, {1, 3}), "rooms/1: the orderList of \"room2\" lacks order 2"},
        {ComplaintWith(room.id, 21), "rooms/1: \"room2\" needs an id of its own"},
        {ComplaintWith(room.nodeId, 21), "\"room1\" and \"room2\" are both on node 21"},
        {ComplaintWith(map->despawnNodeId, room.nodeId), "\"room2\" is on the exit node"},
        {ComplaintWithout(23), "no way leads from node 40 to node 23"},
    };
    for (const auto& [complaint, expected] : cases) EXPECT_THAT(complaint, HasSubstr(expected));

    // With another exit, only the behaviour graph still names this node.
    const int exit = std::exchange(map->despawnNodeId, map->spawnNodeIds.front());
    EXPECT_THAT(ComplaintWithout(exit), AllOf(HasSubstr("1/brain"), HasSubstr("/Actions/1: no way leads")));
}

}  // namespace
}  // namespace velmora
