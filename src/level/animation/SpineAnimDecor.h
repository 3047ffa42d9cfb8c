#pragma once

#include "engine/skeleton/Skeleton.h"

namespace velmora {

/// A decoration that shows itself now and then, for the length of one animation.
class SpineAnimDecor : public Component {
private:
    void OnEnable() override { StartOnObject(ShowNowAndThen()); }
    void OnDisable() override { StopObjectRoutines(); }
    Task ShowNowAndThen();

    std::string animToPlay;
    Ref<Skeleton> skeletonGraphic;
    /// Whole seconds; the greater is never drawn.
    int delayTimeMin = 5;
    int delayTimeMax = 10;

    BOOST_DESCRIBE_CLASS(SpineAnimDecor, (Component), (), (), (animToPlay, skeletonGraphic, delayTimeMin, delayTimeMax))
};

}  // namespace velmora
