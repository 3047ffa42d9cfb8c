/*
 * Registers the component classes of the level with the given `ComponentTypes`. The controller,
 * the menu scene and the timers are added directly; the others come from one function for each
 * group, such as guests or stations.
 */
#include "level/LevelComponents.h"

#include "engine/camera/CameraController.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/GamePlayController.h"
#include "level/LevelHud.h"
#include "level/animation/AnimationComponents.h"
#include "level/guests/GuestComponents.h"
#include "level/guests/GuestFactory.h"
#include "level/map/MapComponents.h"
#include "level/spots/SpotComponents.h"
#include "level/staff/StaffComponents.h"
#include "level/stations/StationComponents.h"
#include "level/timers/GameTimer.h"
#include "level/timers/TimeCircle.h"
#include "level/view/MenuScene.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {

void RegisterLevelComponents(ComponentTypes& types) {
    types.Add<GamePlayController, MenuScene, GameTimer, TimeCircle>();
    // Each group lists its own classes, so a new component in one of them is added there and not
    // here.
    RegisterAnimationComponents(types);
    RegisterGuestComponents(types);
    RegisterMapComponents(types);
    RegisterSpotComponents(types);
    RegisterStaffComponents(types);
    RegisterStationComponents(types);
}

}  // namespace velmora
