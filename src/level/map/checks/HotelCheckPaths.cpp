/*
 * Proves on the path graph that guests and staff can walk where the level sends them. Guests must
 * get from the spawn nodes to reception, between reception and their spots, and from reception to
 * the exit; staff must get from their home node to the spots they serve and back. CheckEntrances
 * runs before the other two, which start their walks at the reception node it has proved. The
 * targets in the guests' behaviour graph are held to the same rules, read straight from its file.
 */
#include "data/hotel/HotelInfo.h"
#include "level/brain/BrainStateData.h"
#include "level/map/MapController.h"
#include "level/map/checks/HotelCheck.h"
#include "level/spots/BaseRoom.h"
#include "level/spots/CheckInLocation.h"
#include "level/stations/FireplaceMachine.h"
#include "level/stations/ItemSupplies.h"
#include "level/stations/TaxiStopStation.h"

namespace velmora {
namespace {

/// Nobody, for a spot that only guests visit.
std::optional<StaffType> VisitorOf(const Coordinate& spot) {
    // A spot that passes both this test and the next needs the receptionist, so these two must
    // stay in this order.
    if (dynamic_cast<const ReceptServerMultiGuestOrderLocation*>(&spot)) return StaffType::Receptionist;
    if (dynamic_cast<const ServerMultiGuestOrderLocation*>(&spot)) return std::nullopt;
    if (const auto* shelf = dynamic_cast<const ItemSupplies*>(&spot)) return shelf->type;
    if (dynamic_cast<const FireplaceMachine*>(&spot)) return StaffType::Receptionist;
    // Whatever is not named above falls to the supervisor, so a new kind of station is checked
    // from the supervisor's home node.
    return StaffType::Supervisor;
}

}  // namespace

void HotelCheck::RequireNode(int node, const std::string& place) const {
    Require(map.graph->HasNode(node), place, "the graph has no node {}", node);
}

void HotelCheck::RequireWay(int from, int to, const std::string& place) const {
    // Both ends are tested first, so that an unknown node is reported as such and not as a path
    // that cannot be found.
    RequireNode(from, place);
    RequireNode(to, place);
    Require(!map.graph->ShortestPath(from, to).empty(), place, "no way leads from node {} to node {}", from, to);
}

void HotelCheck::RequireRoundTrip(int from, int to, const std::string& place) const {
    // Both directions are searched, as a way there does not prove a way back.
    RequireWay(from, to, place);
    RequireWay(to, from, place);
}

int HotelCheck::NodeOf(const Coordinate& spot, int given) const {
    // Only the spot's own open setting is resolved. If GetNodeId gives kNearestNode while nodeId
    // names a real node, the value is returned unchanged.
    const bool takesNearest = given == Coordinate::kNearestNode && given == spot.nodeId;
    return takesNearest ? map.graph->NearestNode(spot.Object().WorldPosition()) : given;
}

int HotelCheck::ReceptionNode() const {
    // The first desk stands for reception; CheckLists has proved that the list is not empty.
    return map.checkInOutLocations.front()->checkInNode;
}

void HotelCheck::CheckEntrances() const {
    RequireNode(map.defaultSupervisor, "defaultSupervisor");
    RequireNode(map.defaultReceptionist, "defaultReceptionist");
    for (const CheckInLocation* desk : map.checkInOutLocations) {
        // This node is used as it stands and never resolved to the nearest one, so it has to be
        // named.
        Require(desk->checkInNode != Coordinate::kNearestNode, "checkInOutLocations", "\"{}\" needs a checkInNode",
                desk->Object().name);
        RequireNode(desk->checkInNode, "checkInOutLocations");
    }
    // One direction is enough: guests come in at a spawn node and leave by the despawn node.
    for (const int spawn : map.spawnNodeIds) RequireWay(spawn, ReceptionNode(), "spawnNodeIds");
    RequireWay(ReceptionNode(), map.despawnNodeId, "despawnNodeId");
}

void HotelCheck::CheckNodesOf(const Coordinate& spot, const std::string& place) const {
    const std::string& name = spot.Object().name;
    // Staff are checked against nodeId and guests against GetNodeId, which may differ for the same
    // spot.
    const int staffNode = NodeOf(spot, spot.nodeId);
    const int node = NodeOf(spot, spot.GetNodeId());
    Require(staffNode != 0 && node != 0, place, "\"{}\" is on node 0, which cannot hold a spot", name);
    if (const std::optional<StaffType> visitor = VisitorOf(spot)) {
        const int home = visitor == StaffType::Supervisor ? map.defaultSupervisor : map.defaultReceptionist;
        RequireRoundTrip(home, staffNode, place);
    }
    if (const auto* stop = dynamic_cast<const TaxiStopStation*>(&spot)) {
        for (const int each : {stop->spawnNodeId, stop->stopNodeId, stop->despawnNodeId}) RequireNode(each, place);
    }
    // The rules below concern spots that guests walk to, so other stations end here.
    if (!dynamic_cast<const OrderLocation*>(&spot)) return;

    RequireRoundTrip(ReceptionNode(), node, place);
    // Guests find their spot by its node, and go back to the pool only where there is none.
    Require(node != map.despawnNodeId, place, "\"{}\" is on the exit node", name);
    for (const Coordinate* other : map.coordinates) {
        // Nodes are compared after the nearest ones are settled, so two spots left open but
        // standing close together clash as well. The other spot can be of any kind, not just one
        // for guests.
        Require(other == &spot || NodeOf(*other, other->GetNodeId()) != node, place,
                "\"{}\" and \"{}\" are both on node {}", name, other->Object().name, node);
    }
}

void HotelCheck::CheckBrain() const {
    const AssetPath<BrainStateData>& brain = map.hotelInfo->brainOfGuest;
    const std::string file = "hotelInfo/brainOfGuest";
    // The path is tested first, so nothing is loaded when it is empty.
    Require(!brain.path.empty() && brain.Load()->Find(BrainStateData::kStayRoom), file,
            "the guests' behaviour graph needs the state \"{}\"", BrainStateData::kStayRoom);

    // A loaded action does not tell its parameter, so the nodes are taken from the file.
    const std::vector<ContentNode> states = Content::Cached(brain.path).At("States").Items();
    for (size_t state = 0; state < states.size(); ++state) {
        const std::optional<ContentNode> actions = states[state].Find("Actions");
        if (!actions) continue;
        for (int index = 0; const ContentNode& action : actions->Items()) {
            const std::string place = fmt::format("{}/States/{}/Actions/{}", file, state, index++);
            // Only an action written as an object can carry a target; other forms name no node and
            // are skipped.
            const auto target = action.IsObject() ? action.Find("AIActionSetTargetLocation") : std::nullopt;
            if (!target) continue;
            const int node = Read<int>(*target);
            // A guest sent to this node must be able to reach it from reception and still leave
            // the hotel from there.
            RequireWay(ReceptionNode(), node, place);
            RequireWay(node, map.despawnNodeId, place);
        }
    }
}

}  // namespace velmora
