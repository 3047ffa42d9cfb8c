#pragma once

#include "level/stations/AnimatedMachine.h"
#include "level/stations/ItemContainer.h"
#include "shell/events/EventManager.h"

namespace velmora {

class TimeCircle;

/// A machine that fills its shelf by itself during a level, and starts again whenever a product is taken.
class AutoMachine : public AnimatedMachine {
public:
    /// The map calls these two for it as a spot and again as a machine; the second call changes nothing.
    void Initialized() override;
    void Reset() override;

    void AutoStart();
    void Done();
    void OnItemBeUse();
    void SetFullSlot();
    void PauseTimeCircle(bool pause);

    bool isEmpty() const { return storage->IsEmpty(); }
    int GetAmountDrink() const { return storage->GetQuantity(); }

    Ref<ItemContainer> storage;
    /// A product is finished.
    EventManager::OnVoidDelegate On_MachineDone;

private:
    /// Left out: one from the level's pool.
    OptionalRef<TimeCircle> timeCircle;
    /// Where the ring is shown.
    Ref<SceneObject> follow;
    std::string workingAnimation = kWorking;
    std::string smokeAnimationToPlay;
    bool isInit = false;
    float _completeTime = 0;

    BOOST_DESCRIBE_CLASS(AutoMachine, (AnimatedMachine), (storage), (),
                         (timeCircle, follow, workingAnimation, smokeAnimationToPlay))
};

}  // namespace velmora
