/*
 * Steps one guest through the states of its graph. `Init` puts in the guest and the graph,
 * `ResetBrain` enters the first state, and `OnFrame` then ticks the current state, whose
 * transitions come back through `TransitionToState`. `currentState` points into the graph that
 * `stateData` holds, so it has to be left and cleared before that graph is replaced.
 */
#include "level/brain/AIBrain.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "level/brain/BrainStateData.h"
#include "level/guests/Guest.h"

namespace velmora {

void AIBrain::Init(Guest* guest, Asset<BrainStateData> data) {
    // The state is part of the old graph, and what it had heard concerns the last stay.
    ExitCurrent();
    currentState = nullptr;
    ClearFlags();
    guestBody = guest;
    stateData = std::move(data);
}

// Without a name `FindState` gives null, so this only switches the ticks on and keeps the present
// state.
void AIBrain::ActiveBrain(std::string_view initState) {
    brainActive = true;
    if (const AIState* state = FindState(initState)) Enter(state);
}

// Asking for the present state changes nothing: its entry actions are not repeated and its clock
// runs on. A name that is not found still leaves the old state, and `OnFrame` then idles until
// another is entered.
void AIBrain::TransitionToState(std::string_view newStateName) {
    if (currentState && currentState->StateName == newStateName) return;
    ExitCurrent();
    Enter(FindState(newStateName));
}

void AIBrain::ResetBrain() {
    ClearFlags();
    ExitCurrent();
    if (stateData && !stateData->States.empty()) Enter(&stateData->States.front());
}

void AIBrain::ClearFlags() {
    isReachedTarget = isOrderAccepted = isHaveOrderInRoom = isOrderCanceled = isEndStayInRoomTime = false;
}

const AIState* AIBrain::FindState(std::string_view stateName) const {
    if (stateName.empty()) return nullptr;
    const AIState* state = stateData->Find(stateName);
    if (!state) {
        Log::Error(
            "You're trying to transition to state '{}' in {}'s AI Brain, but no state of this name exists. Make sure "
            "your states are named properly, and that your transitions states match existing states.",
            stateName, Object().name);
    }
    return state;
}

void AIBrain::Enter(const AIState* state) {
    // Set before the entry actions run, so that they already see the new state as the current one.
    currentState = state;
    if (state) state->EnterState(*this);
}

void AIBrain::ExitCurrent() {
    if (!currentState) return;
    currentState->ExitState(*this);
    OnExitState();
}

void AIBrain::OnFrame() {
    // At time scale 0 neither the ticks nor `TimeInThisState` move on.
    if (!brainActive || !currentState || Time::Scale() == 0) return;
    const double now = Time::Elapsed();
    // At 60 frames a second and a frequency of 0.03, one frame (0.017) is too short and two
    // (0.033) are enough, so it ticks on every second frame.
    if (now - _lastActionsUpdate > ActionsFrequency) {
        _lastActionsUpdate = now;
        currentState->PerformActions(*this);
    }
    if (now - _lastDecisionsUpdate > DecisionFrequency) {
        _lastDecisionsUpdate = now;
        currentState->EvaluateTransitions(*this);
    }
    TimeInThisState += Time::Delta();
}

}  // namespace velmora
