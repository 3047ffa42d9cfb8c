/*
 * Plays a skeleton's animations by name or by position, using the list of names as a filter, and
 * pauses by setting the skeleton's speed to 0.
 */
#include "ui/dormant/SkeletonGraphicController.h"

#include "engine/skeleton/Skeleton.h"

namespace velmora {

void SkeletonGraphicController::OnCreate() {
    skeletonGraphic = Object().Get<Skeleton>();
}

void SkeletonGraphicController::InitAnimation() {
    // Looked up again, so that this also works before `OnCreate` has run.
    skeletonGraphic = Object().Get<Skeleton>();
    if (!animationName.empty() || !skeletonGraphic || !skeletonGraphic->GetRig()) return;
    for (const RigAnimation& animation : skeletonGraphic->GetRig()->animations) animationName.push_back(animation.name);
}

void SkeletonGraphicController::PlayAnimation(std::string_view name, bool isLoop, float timeScale) {
    if (!skeletonGraphic || std::ranges::count(animationName, name) == 0) return;
    skeletonGraphic->SetAnimation(0, name, isLoop);
    // Only stored: `speed` is not written here, so after a pause it takes `ResumeAnimation` to
    // apply this value.
    _currentTimeScale = timeScale;
}

void SkeletonGraphicController::PlayAnimation(int index, bool isLoop, float timeScale) {
    if (index >= 0 && index < std::ssize(animationName)) PlayAnimation(animationName[index], isLoop, timeScale);
}

void SkeletonGraphicController::PauseAnimation() {
    if (skeletonGraphic) skeletonGraphic->speed = 0;
}

void SkeletonGraphicController::ResumeAnimation() {
    if (skeletonGraphic) skeletonGraphic->speed = _currentTimeScale;
}

}  // namespace velmora
