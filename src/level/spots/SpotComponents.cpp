/*
 * Adds the check-in desk and both kinds of room to the given component types; another concrete
 * spot would join the same list.
 */
#include "level/spots/SpotComponents.h"

#include "engine/render/Mask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentTypes.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/spots/CheckInLocation.h"
#include "level/spots/Room.h"
#include "level/spots/SpecialRoom.h"

namespace velmora {

void RegisterSpotComponents(ComponentTypes& types) {
    types.Add<CheckInLocation, Room, SpecialRoom>();
}

}  // namespace velmora
