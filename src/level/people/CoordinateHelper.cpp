/*
 * Passes both lookups on to the loaded map's graph, so they need a MapController instance to
 * exist.
 */
#include "level/people/CoordinateHelper.h"

#include "level/map/MapController.h"

namespace velmora {

int CoordinateHelper::FindNearestNode(Vec2 point) {
    return MapController::Instance()->Graph().NearestNode(point);
}

Vec2 CoordinateHelper::NodePosition(int nodeId) {
    return MapController::Instance()->Graph().Position(nodeId);
}

}  // namespace velmora
