#pragma once

#include "level/stations/MachineUpgradeState.h"

namespace velmora {

class ItemStorage;
class SkeletonAnimationController;
class TimeCircle;
class WarmingRoomStation;

/// The fire that heats the warming row. The receptionist lights it with a piece from the wood pile, and it burns for
/// the tier's wait time; lighting it while it burns starts that time again.
class FireplaceMachine : public MachineUpgradeState {
public:
    /// The bubble of a receptionist who finds the pile empty shows this order.
    static constexpr int kWoodOrder = 11;

    void Initialized() override;
    void InitTickLocation() override;
    void OnTouch() override;
    void ReceptionistMoveComplete() override;
    /// Stops the burning ring, but leaves the flame and the row as they are.
    void Reset() override;
    void SetStateUnLock(bool isUnlocked) override;

    void EnableFireplace();
    void DisableFireplace();

    /// Seconds that the fire has left; 0 while it is out.
    float BurnLeft() const;

    Ref<ItemStorage> woodStore;
    Ref<WarmingRoomStation> _warmingRoomStation;

private:
    void Play(const std::string& animation);

    /// Left out: the first ring among the spot's children.
    OptionalRef<TimeCircle> timeCircle;
    /// What the ring follows.
    OptionalRef<SceneObject> follow;
    OptionalRef<SkeletonAnimationController> _controller;
    std::string animClose = "cold";
    std::string animOpen = "burn";
    float fireplaceLivingTime = 0;
    float workingTime = 0;

    BOOST_DESCRIBE_CLASS(FireplaceMachine, (MachineUpgradeState), (woodStore, _warmingRoomStation), (),
                         (timeCircle, follow, _controller, animClose, animOpen))
};

}  // namespace velmora
