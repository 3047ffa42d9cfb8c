#include "level/map/FollowTarget.h"

namespace velmora {

void FollowTarget::SetTarget(SceneObject& object) {
    target = &object;
    offset = object.WorldPosition() - Object().WorldPosition();
}

void FollowTarget::OnFrame() {
    if (target) Object().SetWorldPosition(target->WorldPosition() - offset);
}

}  // namespace velmora
