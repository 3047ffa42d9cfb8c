/*
 * Adds the map's component types to the registry it is given. The headers of the map's components
 * only forward-declare many of the types their fields refer to, so the includes here bring in the
 * definitions.
 */
#include "level/map/MapComponents.h"

#include "data/hotel/HotelInfo.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/skeleton/Skeleton.h"
#include "level/animation/Pool.h"
#include "level/map/CameraZoomListener.h"
#include "level/map/Cloud.h"
#include "level/map/FollowTarget.h"
#include "level/map/MapController.h"
#include "level/spots/BaseRoom.h"
#include "level/spots/CheckInLocation.h"
#include "level/stations/AutoMachine.h"
#include "level/stations/CleaningSupplies.h"
#include "level/stations/ItemSupplies.h"
#include "level/stations/ManualMachineForSupervisor.h"
#include "level/stations/TaxiStopStation.h"

namespace velmora {

void RegisterMapComponents(ComponentTypes& types) {
    // A new component of the map has to be added to this list to be registered with the others.
    types.Add<CameraZoomListener, Cloud, CloudManager, FollowTarget, MapController>();
}

}  // namespace velmora
