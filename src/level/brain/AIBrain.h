#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace velmora {

class Guest;
struct AIState;
struct BrainStateData;

/// Takes one guest through a behaviour graph. The guest tells it what has happened by the five flags.
class AIBrain : public Component {
public:
    void Init(Guest* guest, Asset<BrainStateData> data);
    /// Enters `initState`, if given, without leaving the present state.
    void ActiveBrain(std::string_view initState = {});
    void DeActiveBrain() { brainActive = false; }
    void TransitionToState(std::string_view newStateName);
    /// Clears the flags and enters the first state.
    void ResetBrain();
    /// Logs an error for a name that the graph lacks.
    const AIState* FindState(std::string_view stateName) const;

    const AIState* CurrentState() const { return currentState; }
    Guest* getGuest() const { return guestBody; }

    bool brainActive = true;
    float TimeInThisState = 0;
    /// The least seconds between two ticks of the actions, and of the transitions.
    float ActionsFrequency = 0.03f;
    float DecisionFrequency = 0.03f;

    bool isReachedTarget = false;
    bool isOrderAccepted = false;
    bool isHaveOrderInRoom = false;
    bool isOrderCanceled = false;
    bool isEndStayInRoomTime = false;

private:
    void OnFrame() override;
    void OnExitState() { TimeInThisState = 0; }
    void Enter(const AIState* state);
    void ExitCurrent();
    void ClearFlags();

    Asset<BrainStateData> stateData;
    const AIState* currentState = nullptr;
    double _lastActionsUpdate = 0;
    double _lastDecisionsUpdate = 0;
    Ref<Guest> guestBody;

    BOOST_DESCRIBE_CLASS(AIBrain, (Component), (ActionsFrequency, DecisionFrequency), (), ())
};

}  // namespace velmora
