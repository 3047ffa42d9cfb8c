#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Skeleton;

/// Plays the listed animations of its object's skeleton on track 0.
class SkeletonGraphicController : public Component {
public:
    /// Fills an empty list with all the skeleton's animations.
    void InitAnimation();

    /// One that is not on the list is passed over. `timeScale` is the speed that `ResumeAnimation` goes on at.
    void PlayAnimation(std::string_view name, bool isLoop, float timeScale);
    void PlayAnimation(int index, bool isLoop, float timeScale);
    void PauseAnimation();
    void ResumeAnimation();

private:
    void OnCreate() override;

    std::vector<std::string> animationName;
    Ref<Skeleton> skeletonGraphic;
    float _currentTimeScale = 1;

    BOOST_DESCRIBE_CLASS(SkeletonGraphicController, (Component), (), (), (animationName))
};

}  // namespace velmora
