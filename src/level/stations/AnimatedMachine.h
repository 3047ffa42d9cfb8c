#pragma once

#include "level/stations/MachineUpgradeState.h"

namespace velmora {

class Skeleton;
class SkeletonAnimationController;

/// A machine that moves and smokes while it makes something. It may lack either.
class AnimatedMachine : public MachineUpgradeState {
protected:
    static constexpr const char* kWorking = "animation";

    /// The smoke plays once, stretched to that many seconds.
    void ShowWorking(std::string_view animation, std::string_view smoke, float seconds);
    void ShowIdle();

    OptionalRef<SkeletonAnimationController> _animation;
    OptionalRef<Skeleton> smokeAnimation;

private:
    BOOST_DESCRIBE_CLASS(AnimatedMachine, (MachineUpgradeState), (), (_animation, smokeAnimation), ())
};

}  // namespace velmora
