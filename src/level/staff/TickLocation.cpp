/*
 * Writes staff queue numbers as a row of sprites on a pin and holds that pin over a world
 * position. Showing stores the label and plays the entrance only if the pin was hidden; hiding
 * empties the label, which `CanHide` and `Label` read. While the pin shows, each late frame places
 * it again.
 */
#include "level/staff/TickLocation.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/camera/View.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Text.h"

namespace velmora {

void TickLocation::PinTo(Vec2 worldPosition) {
    pinnedTo = worldPosition;
    Place();
}

void TickLocation::Initialized(StaffType staffType) {
    _skeletonGraphic->SetSkin(staffType == StaffType::Supervisor ? supervisorSkin : receptionSkin);
    _skeletonGraphic->SetToSetupPose();
    Hide();
}

void TickLocation::ShowTickAction(std::string_view value) {
    label = value;
    std::string sprites;
    for (const char symbol : label) sprites += fmt::format("<sprite name=\"{}\">", symbol);
    actionList->SetText(sprites);

    // There is one more place than there are plus signs: "1+3" has one, so index 1 picks the width
    // for two places. Past the end of the list the width stays as it was.
    const auto extraPlaces = static_cast<size_t>(std::ranges::count(label, '+'));
    if (extraPlaces < widthAnims.size()) _skeletonGraphic->SetAnimation(1, widthAnims[extraPlaces], false);

    if (std::exchange(isShowing, true)) return;
    _skeletonGraphic->SetAnimation(0, showAnim, false);
    _skeletonGraphic->QueueAnimation(0, idleAnim, true);
    _skeletonGraphic->Object().SetActive(true);
}

void TickLocation::Hide() {
    isShowing = false;
    label.clear();
    actionList->SetText("");
    _skeletonGraphic->Object().SetActive(false);
}

void TickLocation::OnLateFrame() {
    if (isShowing) Place();
}

void TickLocation::Place() {
    if (pinnedTo) Object().SetWorldPosition(View::Of(Object()).ScreenToWorld(View::World().WorldToScreen(*pinnedTo)));
}

}  // namespace velmora
