/*
 * Points at things standing in the hotel, such as rooms, machines, desks, guests and the
 * supervisor, and turns the player's tap into a touch on them. The lookup helpers go from the map
 * to one spot and pass it through Found, which stops the tutorial when the spot is missing. Beside
 * or Centred then turns the spot into the position to point at. A tap repeats the lookup, so a
 * spot that has gone since the highlight began is noticed and not touched.
 */
#include "tutorial/actions/highlight/HighlightMapActions.h"

#include "engine/input/TouchArea.h"
#include "engine/scene/Scenes.h"
#include "level/guests/Guest.h"
#include "level/spots/BaseRoom.h"
#include "level/spots/CheckInLocation.h"
#include "level/staff/Supervisor.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/CleaningSupplies.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "tutorial/actions/highlight/HighlightTargets.h"

namespace velmora {
namespace {

using highlight::OnMap;

/// The spot, or null after the tutorial has been ended with the error naming what is missing.
template <class T>
T* Found(T* spot, std::string_view missing) {
    // A spot that exists but is switched off counts as missing, as the player could not see it.
    if (!spot || !spot->Object().IsActive()) {
        TutorialAction::Abort(fmt::format("the hotel has no {}", missing));
        return nullptr;
    }
    return spot;
}

MapController* Map() {
    const auto map = MapController::Instance();
    if (!map) TutorialAction::Abort("no hotel is loaded");
    return map.Get();
}

// Measures from the object's own position; z of the offset is dropped.
Vec2 Beside(const Component& spot, Vec3 offset) {
    return OnMap(spot.Object().WorldPosition() + Vec2(offset));
}

/// The middle of what a finger picks the spot by, which for a room or a machine is the middle of its picture, where
/// its position is its foot.
Vec2 Centred(const Component& spot, Vec3 offset = Vec3(0)) {
    const SceneObject& object = spot.Object();
    const TouchArea* area = object.Get<TouchArea>();
    // The box's centre is relative to the object, so it has to be taken to world space. For an
    // unscaled, unturned object at (3, 2) with its box centred on (0, 1), the middle is (3, 3).
    // Without a touch area the object's position has to do.
    const Vec2 middle = area ? object.ToWorld().Point(area->Box().Center()) : object.WorldPosition();
    return OnMap(middle + Vec2(offset));
}

CleaningSupplies* Supplies() {
    const MapController* map = Map();
    return map ? Found(map->GetCleaningPosition(), "cleaning supplies") : nullptr;
}

AutoMachine* Coffee() {
    const MapController* map = Map();
    return map ? Found(map->GetAutoMachine(), "automatic machine") : nullptr;
}

ManualMachineForSupervisor* Machine(int index) {
    const MapController* map = Map();
    // The formatted text is a temporary that lives until the end of this statement, long enough
    // for Found, which must not keep the view.
    return map ? Found(map->GetManualMachine(index), fmt::format("manual machine {}", index)) : nullptr;
}

Coordinate* Spot(int nodeId) {
    const MapController* map = Map();
    return map ? Found(map->GetCoordinateHaveId(nodeId), fmt::format("spot at node {}", nodeId)) : nullptr;
}

BaseRoom* RoomAt(int index) {
    const MapController* map = Map();
    if (!map) return nullptr;
    // The map's own lookup answers its first room for an index that it does not have.
    const bool has = index >= 0 && index < std::ssize(map->GetAllRoom());
    // With four rooms, index 4 becomes null here and is reported, where the highlight would
    // otherwise land on the first room.
    return Found(has ? map->GetRoom(index) : nullptr, fmt::format("room {}", index));
}

CheckInLocation* Desk(MapController::CheckingLocation type) {
    const MapController* map = Map();
    const auto name = type == MapController::CheckingLocation::CheckIn ? "check-in desk" : "check-out desk";
    return map ? Found(map->GetCheckLocation(type), name) : nullptr;
}

}  // namespace

Vec2 TutorialActionHighLightCleanSuppliesArea::GetPositionToHighLight() {
    const CleaningSupplies* supplies = Supplies();
    return supplies ? Centred(*supplies) : Vec2(0);
}

void TutorialActionHighLightCleanSuppliesArea::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    if (CleaningSupplies* supplies = Supplies()) supplies->OnTouch();
}

Vec2 TutorialActionHighLightCoffee::GetPositionToHighLight() {
    const AutoMachine* machine = Coffee();
    return machine ? Centred(*machine, offset) : Vec2(0);
}

void TutorialActionHighLightCoffee::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    // The touch goes to the machine's storage, not to the machine itself.
    if (AutoMachine* machine = Coffee()) machine->storage->OnTouch();
}

Vec2 TutorialActionHighLightCoordinate::GetPositionToHighLight() {
    const Coordinate* spot = Spot(nodeId);
    return spot ? Centred(*spot, offset) : Vec2(0);
}

void TutorialActionHighLightCoordinate::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    // Unless the content asks for a touch, the tap only gets the base class's handling and the
    // spot is left alone.
    if (!isTreatAsTouch) return;
    if (Coordinate* spot = Spot(nodeId)) spot->OnTouch();
}

Vec2 TutorialActionHighLightManualMachine::GetPositionToHighLight() {
    const ManualMachineForSupervisor* machine = Machine(indexMachine);
    return machine ? Centred(*machine) : Vec2(0);
}

void TutorialActionHighLightManualMachine::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    // When the tap need not be on the machine, it does not work the machine either.
    if (!isMustClick) return;
    if (ManualMachineForSupervisor* machine = Machine(indexMachine)) machine->OnTouch();
}

Vec2 TutorialActionHighLightNoah::GetPositionToHighLight() {
    const Supervisor* supervisor = Found(Supervisor::Instance().Get(), "supervisor");
    // Raised by 0.75 from the supervisor's position, in world units.
    return supervisor ? Beside(*supervisor, Vec3(0, 0.75f, 0)) : Vec2(0);
}

Vec2 TutorialActionHighLightRoom::GetPositionToHighLight() {
    const BaseRoom* room = RoomAt(indexRoom);
    return room ? Centred(*room) : Vec2(0);
}

void TutorialActionHighLightRoom::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    // As with the manual machine, the room is touched only when the tap had to be on it.
    if (!isMustClick) return;
    if (BaseRoom* room = RoomAt(indexRoom)) room->OnTouch();
}

Vec2 TutorialActionHightLightCurrentGuest::GetPositionToHighLight() {
    // No guest yet is not a fault: the hotel's origin stands in for one.
    const Guest* guest = Scenes::FindFirst<Guest>();
    // Takes whichever guest the scene search finds first; the offset is not applied when there is
    // none.
    return guest ? Beside(*guest, offset) : OnMap(Vec2(0));
}

Vec2 TutorialActionHightLightReceipt::GetPositionToHighLight() {
    const CheckInLocation* desk = Desk(CheckingLocationType);
    // This offset has two components, so it gets a z of 0 to fit Beside, which ignores z.
    return desk ? Beside(*desk, Vec3(offset, 0)) : Vec2(0);
}

void TutorialActionHightLightReceipt::OnClickTut() {
    TutorialBaseActionHighLight::OnClickTut();
    if (CheckInLocation* desk = Desk(CheckingLocationType)) desk->OnTouch();
}

}  // namespace velmora
