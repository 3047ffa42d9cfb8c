/*
 * Runs one state of the graph for the brain that is passed in: it hands entry and exit on to the
 * actions and decisions, ticks the actions, and turns the decisions into moves to other states.
 * What belongs to a single guest stays in the brain.
 */
#include "level/brain/AIState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "level/brain/AIBrain.h"

namespace velmora {
namespace {

// The two member pointers choose the event, so entry and exit share one order: first the actions,
// then the decisions of each transition. Null actions are skipped.
void TellAll(const AIState& state, AIBrain& brain, void (AIAction::*onAction)(AIBrain&) const,
             void (AIDecision::*onDecision)(AIBrain&)) {
    for (const auto& action : state.Actions) {
        if (action) (*action.*onAction)(brain);
    }
    for (const AITransition& transition : state.Transitions) {
        for (const auto& decision : transition.Decisions) (*decision.*onDecision)(brain);
    }
}

}  // namespace

// Over an empty list `AND` would be true and `OR` false; `EvaluateTransitions` passes such
// transitions over before asking.
bool AITransition::Holds(const AIBrain& brain) const {
    const auto says = [&brain](const auto& decision) { return decision->Decide(brain); };
    return transitionType == TransitionType::AND ? std::ranges::all_of(Decisions, says)
                                                 : std::ranges::any_of(Decisions, says);
}

void AIState::EnterState(AIBrain& brain) const {
    TellAll(*this, brain, &AIAction::OnEnterState, &AIDecision::OnEnterState);
}

void AIState::ExitState(AIBrain& brain) const {
    TellAll(*this, brain, &AIAction::OnExitState, &AIDecision::OnExitState);
}

void AIState::PerformActions(AIBrain& brain) const {
    for (const auto& action : Actions) action ? action->PerformAction(brain) : Log::Error("An action is null.");
}

// If two transitions lead to A and then to B, the guest enters A, leaves it and ends up in B
// within one tick, with the entry and exit actions of A both run.
void AIState::EvaluateTransitions(AIBrain& brain) const {
    for (const AITransition& transition : Transitions) {
        if (transition.Decisions.empty()) continue;
        const std::string& next = transition.Holds(brain) ? transition.TrueState : transition.FalseState;
        if (!next.empty()) brain.TransitionToState(next);
    }
}

}  // namespace velmora
