/*
 * Plays a named animation once on each skeleton present, with the looping idle queued behind it.
 */
#include "level/animation/HappyIconHandle.h"

namespace velmora {

void HappyIconHandle::PlayThenIdle(std::string_view name) {
    for (const Ref<Skeleton>& skeleton : _skeletonGraphics) {
        if (!skeleton) continue;
        skeleton->SetAnimation(0, name, false);
        skeleton->QueueAnimation(0, idleAnim, true);
    }
}

}  // namespace velmora
