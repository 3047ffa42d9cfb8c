/*
 * Switches a machine's body and smoke between working and idle, skipping whichever part is absent.
 */
#include "level/stations/AnimatedMachine.h"

#include "level/animation/SkeletonAnimationController.h"

namespace velmora {

void AnimatedMachine::ShowWorking(std::string_view animation, std::string_view smoke, float seconds) {
    if (_animation) _animation->PlayAnimation(0, animation, true);
    if (!smokeAnimation || seconds <= 0) return;
    smokeAnimation->Object().SetActive(true);
    if (const TrackEntryPtr entry = smokeAnimation->SetAnimation(0, smoke, false)) {
        // Smoke that lasts 2 seconds runs at speed 0.5 to fill 4 seconds of work. The check for
        // zero seconds above also guards this division.
        entry->speed = smokeAnimation->Duration(smoke) / seconds;
    }
}

void AnimatedMachine::ShowIdle() {
    if (_animation) _animation->PlayAnimation(0, "idle", true);
    if (smokeAnimation) smokeAnimation->Object().SetActive(false);
}

}  // namespace velmora
