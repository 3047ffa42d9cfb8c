#pragma once

#include "engine/render/SortingGroup.h"
#include "engine/skeleton/Skeleton.h"

namespace velmora {

/// How people, rooms and machines play the `Skeleton` on their object: a loop is not restarted, an unknown animation
/// is ignored, and only the latest animation reports its end.
class SkeletonAnimationController : public Component {
public:
    /// Starts afresh with another rig.
    void Initialized(Asset<Rig> skeletonDataAsset);

    /// Drops the `onComplete` of any earlier animation, on whichever track. `timeScale` is only the speed to resume at.
    void PlayAnimation(int trackIndex, std::string_view name, bool isLoop, float timeScale = 1, Action onComplete = {});
    void ClearTrack(int trackIndex);
    /// It is on that track and has not reached its end.
    bool IsPlaying(int trackIndex, std::string_view name) const;
    /// 0 when there is no such animation.
    float GetDurationAnimation(std::string_view nameAnim) const;

    /// From 0 to 1: how far the picture gives way to the skeleton's fill colour.
    void SetFillMaterial(float fillValue);
    void SetOrder(int order);
    void PauseAnimation();
    void ResumeAnimation();
    void InitAnimation();

    /// Left out: the one on this object.
    OptionalRef<Skeleton> skeletonAnimation;
    std::vector<std::string> animationName;
    /// The last one started; empty after a track is cleared.
    std::string currentAnimationName;

protected:
    void OnCreate() override { skeletonAnimation = Played(); }

private:
    /// Finds the skeleton also for a caller that was created first.
    Skeleton* Played() const;

    /// Sorted together with the skeleton.
    OptionalRef<SortingGroup> sortingGroup;
    float _currentTimeScale = 1;

    BOOST_DESCRIBE_CLASS(SkeletonAnimationController, (Component), (skeletonAnimation), (), (sortingGroup))
};

}  // namespace velmora
