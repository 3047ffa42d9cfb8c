/*
 * Registers the component classes around guests with the engine in one call. Headers such as
 * `Guest.h` only declare many of the types that their fields refer to, so the full definitions are
 * included here, where the registration works over the classes.
 */
#include "level/guests/GuestComponents.h"

#include "engine/render/Mask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/brain/AIBrain.h"
#include "level/brain/BrainStateData.h"
#include "level/guests/Guest.h"
#include "level/guests/GuestFactory.h"
#include "level/guests/GuestTimer.h"
#include "level/guests/OrderObject.h"
#include "level/guests/SpecialGuestManager.h"
#include "level/people/LiftCar.h"
#include "level/spots/SpecialRoom.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {

void RegisterGuestComponents(ComponentTypes& types) {
    types.Add<AIBrain, Guest, GuestFactory, GuestTimer, LiftCar, OrderObject, SpecialGuestManager>();
}

}  // namespace velmora
