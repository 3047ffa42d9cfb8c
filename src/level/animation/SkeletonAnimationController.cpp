/*
 * Plays animations on a skeleton and remembers the current name, the speed to resume at and at
 * most one pending end callback. The callback waits in a routine on the object, so stopping the
 * object's routines cancels it. The calls go through `Played`, and most do nothing when there is
 * no skeleton.
 */
#include "level/animation/SkeletonAnimationController.h"

#include "engine/core/Log.h"

namespace velmora {
namespace {

constexpr float kClearMix = 0.01f;

Task CallWhenComplete(TrackEntryPtr entry, Action onComplete) {
    // A wait that does not report completion leaves the callback uncalled.
    if (co_await Completion(entry)) onComplete();
}

}  // namespace

Skeleton* SkeletonAnimationController::Played() const {
    return skeletonAnimation ? skeletonAnimation.Get() : Object().Get<Skeleton>();
}

void SkeletonAnimationController::Initialized(Asset<Rig> skeletonDataAsset) {
    StopObjectRoutines();
    // Without this, a loop of the same name would be taken for running and not start on the new
    // rig.
    currentAnimationName.clear();
    if (Skeleton* skeleton = Played()) skeleton->SetRig(std::move(skeletonDataAsset));
}

void SkeletonAnimationController::PlayAnimation(int trackIndex, std::string_view name, bool isLoop, float timeScale,
                                                Action onComplete) {
    Skeleton* skeleton = Played();
    // Only a loop is spared a restart; a single animation of the same name starts over. The name
    // is compared without regard to the track.
    if (!skeleton || (isLoop && name == currentAnimationName) || !skeleton->HasAnimation(name)) return;

    currentAnimationName = name;
    // Has to come before the new callback is started below, or it would be stopped along with the
    // old one.
    StopObjectRoutines();
    const TrackEntryPtr entry = skeleton->SetAnimation(trackIndex, name, isLoop);
    _currentTimeScale = timeScale;
    // A loop has no end to report, so its `onComplete` is dropped.
    if (!isLoop && onComplete) StartOnObject(CallWhenComplete(entry, std::move(onComplete)));
}

void SkeletonAnimationController::ClearTrack(int trackIndex) {
    if (Skeleton* skeleton = Played()) skeleton->SetEmptyAnimation(trackIndex, kClearMix);
    // Forgetting the name lets the same loop be started again.
    currentAnimationName.clear();
}

bool SkeletonAnimationController::IsPlaying(int trackIndex, std::string_view name) const {
    const Skeleton* skeleton = Played();
    const TrackEntryPtr entry = skeleton ? skeleton->Current(trackIndex) : nullptr;
    return entry && entry->Name() == name && !entry->IsComplete();
}

float SkeletonAnimationController::GetDurationAnimation(std::string_view nameAnim) const {
    const Skeleton* skeleton = Played();
    return skeleton ? skeleton->Duration(nameAnim) : 0;
}

void SkeletonAnimationController::SetFillMaterial(float fillValue) {
    if (Skeleton* skeleton = Played()) skeleton->effect.fill = fillValue;
}

void SkeletonAnimationController::SetOrder(int order) {
    if (Skeleton* skeleton = Played()) skeleton->sortOrder = order;
    if (sortingGroup) sortingGroup->sortOrder = order;
}

void SkeletonAnimationController::PauseAnimation() {
    if (Skeleton* skeleton = Played()) skeleton->speed = 0;
}

void SkeletonAnimationController::ResumeAnimation() {
    // Returns to the speed given with the last animation started, not to the speed that held
    // before the pause.
    if (Skeleton* skeleton = Played()) skeleton->speed = _currentTimeScale;
    if (_currentTimeScale == 0) Log::Error("guest {} has timescale = 0 ne", Object().name);
}

void SkeletonAnimationController::InitAnimation() {
    const Skeleton* skeleton = Played();
    // Fills the list of names only while it is empty, and waits for a rig to be there.
    if (!animationName.empty() || !skeleton || !skeleton->GetRig()) return;
    for (const RigAnimation& animation : skeleton->GetRig()->animations) animationName.push_back(animation.name);
}

}  // namespace velmora
