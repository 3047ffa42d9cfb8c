/*
 * Sends the receptionist to tapped desks and plays the desk animations. A tap enters the staff
 * queue, and on arrival the desk is told through `ReceptionistMoveComplete`. While
 * `isPlayAnimChecking` is set, `SetIdle` does nothing, so a desk animation can play to its end; a
 * new tap or an arrival lifts that hold.
 */
#include "level/staff/Receptionist.h"

#include "engine/core/Application.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/map/MapController.h"
#include "level/spots/CheckInLocation.h"

namespace velmora {

Ref<Receptionist> Receptionist::Instance() {
    return AppState<Ref<Receptionist>>();
}

void Receptionist::OnCreate() {
    Staff::OnCreate();
    AppState<Ref<Receptionist>>() = this;
}

void Receptionist::Initialized() {
    const auto map = MapController::Instance();
    PlaceAtNode(map->defaultReceptionist);
    SetOrder(map->defaultReceptionistOrderLayer);
    ForgetDesks();
    Staff::Initialized();
}

void Receptionist::Reset() {
    Staff::Reset();
    // Must come before `SetIdle`, which would be ignored while a desk animation is still marked as
    // playing.
    ForgetDesks();
    SetIdle();
}

void Receptionist::ForgetDesks() {
    isPlayAnimChecking = false;
    CheckInLocation::IsBeRecepChoosing() = false;
}

void Receptionist::TouchCoordinate(Coordinate* coor) {
    isPlayAnimChecking = false;
    if (IsQueueFull()) return;
    // Sets the flag and reads its old value in one step: the first tap on a check-in desk finds
    // false and is queued, and later ones find true and are dropped until the flag is cleared. The
    // test for a full queue comes first, so a refused tap does not leave the flag set.
    if (dynamic_cast<CheckInLocation*>(coor) && std::exchange(CheckInLocation::IsBeRecepChoosing(), true)) return;
    Staff::TouchCoordinate(coor);
}

void Receptionist::CoordinateCallback(Coordinate* coordinate) {
    // A walk cuts a desk animation short, so that it never reports its end.
    isPlayAnimChecking = false;
    Staff::CoordinateCallback(coordinate);
    coordinate->ReceptionistMoveComplete();
}

void Receptionist::SetIdle() {
    if (!isPlayAnimChecking) Staff::SetIdle();
}

void Receptionist::WorkComplete(bool isCleaning) {
    Staff::WorkComplete(isCleaning);
    ActionInLocationComplete();
}

void Receptionist::SetAnimCheckIn(const Action& /*onComplete*/) {
    PlayDeskAnimation(checkInAnim);
}

void Receptionist::SetAnimCheckOut(const Action& /*onComplete*/) {
    animationController->ClearTrack(0);
    PlayDeskAnimation(checkOutAnim);
}

void Receptionist::PlayDeskAnimation(std::string_view name) {
    isPlayAnimChecking = true;
    animationController->PlayAnimation(0, name, false, 1, [this] {
        // Cleared first, or the `SetIdle` that follows would do nothing.
        isPlayAnimChecking = false;
        SetIdle();
    });
}

void Receptionist::SetAnimName(std::string_view name, Action onComplete) {
    animationController->ClearTrack(0);
    animationController->PlayAnimation(0, name, false, 1, std::move(onComplete));
}

void Receptionist::Test() {
    animationController->PlayAnimation(0, checkOutAnim, false);
}

}  // namespace velmora
