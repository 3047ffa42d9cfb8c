/*
 * Registers the animation component classes, and is called by `RegisterLevelComponents` with the
 * same `ComponentTypes`. The classes from the `dormant` folder are added in a call of their own,
 * but end up in the same registry as the others.
 */
#include "level/animation/AnimationComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/Image.h"
#include "level/animation/FreezeCircle.h"
#include "level/animation/FxAutoDisableWhenDone.h"
#include "level/animation/HappyIconHandle.h"
#include "level/animation/Pool.h"
#include "level/animation/SkeletonAnimationController.h"
#include "level/animation/SpineAnimDecor.h"
#include "level/animation/dormant/AnimationSequence.h"
#include "level/animation/dormant/Container.h"
#include "level/animation/dormant/PatrolWaypoint.h"
#include "ui/widgets/MiniPool.h"

namespace velmora {

void RegisterAnimationComponents(ComponentTypes& types) {
    types
        .Add<SkeletonAnimationController, SpineAnimDecor, HappyIconHandle, FxAutoDisableWhenDone, FreezeCircle, Pool>();
    types.Add<AnimationSequence, PatrolWaypoint, Container>();
}

}  // namespace velmora
