/*
 * Measures the offset once, then subtracts it each frame: a target at 5 and an object at 3 give 2,
 * so a target at 9 puts the object at 7.
 */
#include "level/map/FollowTarget.h"

#include "engine/camera/View.h"

namespace velmora {

void FollowTarget::SetTarget(SceneObject& object) {
    target = &object;
    offset = PositionSeenAs(object, Object()) - Object().WorldPosition();
}

void FollowTarget::OnFrame() {
    if (target) Object().SetWorldPosition(PositionSeenAs(*target, Object()) - offset);
}

}  // namespace velmora
