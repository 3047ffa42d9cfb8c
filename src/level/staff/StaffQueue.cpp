#include "level/staff/Staff.h"

#include <algorithm>

#include "level/spots/CheckInLocation.h"

namespace velmora {
namespace {

bool IsReceptionDesk(const Coordinate* spot) {
    return dynamic_cast<const CheckInLocation*>(spot) != nullptr;
}

}  // namespace

void Staff::TouchCoordinate(Coordinate* coor) {
    if (IsQueueFull()) return;
    touchCoordinate.emplace_back(coor);
    CalculateStep();
    ResumeQueue();
}

void Staff::CalculateStep() {
    for (const Ref<Coordinate>& spot : touchCoordinate) {
        std::string label;
        for (size_t place = 0; place < touchCoordinate.size(); ++place) {
            if (touchCoordinate[place].Get() != spot.Get()) continue;
            if (!label.empty()) label += '+';
            label += std::to_string(place + 1);
        }
        spot->SetStep(label);
    }
}

void Staff::ResumeQueue() {
    if (!failActionPlaying) Thinking();
}

void Staff::Thinking() {
    if (isWorking || IsMoving()) return;
    if (touchCoordinate.empty()) return SetIdle();

    Coordinate* next = touchCoordinate.front();
    MoveToNode(next->GetNodeId(this), {});
    // A choice of room stays open while she crosses from one desk to the other.
    if (currentCoordinate && !(IsReceptionDesk(currentCoordinate) && IsReceptionDesk(next)))
        currentCoordinate->OnStaffLeave();
    currentCoordinate = next;
}

void Staff::OnMoveComplete(int nodeId) {
    Character::OnMoveComplete(nodeId);
    if (touchCoordinate.empty()) return;

    const Ref<Coordinate> spot = touchCoordinate.front();
    if (spot->GetNodeId(this) == nodeId) {
        touchCoordinate.erase(touchCoordinate.begin());
        spot->HideTick(false);
    }
    CoordinateCallback(spot);
    CalculateStep();
    // The spot's answer goes on with the queue; a spot with nothing to do leaves the rest for the next tap.
}

void Staff::CoordinateCallback(Coordinate* coordinate) {
    const auto* location = dynamic_cast<const OrderLocation*>(coordinate);
    if (location && location->faceFixed != FaceFixed::None) Flip(location->faceFixed == FaceFixed::Right);
}

}  // namespace velmora
