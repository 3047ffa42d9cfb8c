#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

#include "level/brain/AIAction.h"
#include "level/brain/AIDecision.h"

namespace velmora {

BOOST_DEFINE_ENUM_CLASS(TransitionType, AND, OR)

/// Where a state leads when its decisions hold, and when they do not. An empty name stays.
struct AITransition {
    TransitionType transitionType = TransitionType::AND;
    std::vector<std::shared_ptr<AIDecision>> Decisions;
    std::string TrueState, FalseState;

    bool Holds(const AIBrain& brain) const;
};
BOOST_DESCRIBE_STRUCT(AITransition, (), (transitionType, Decisions, TrueState, FalseState))

/// One step of a guest's life.
struct AIState {
    std::string StateName;
    std::vector<std::shared_ptr<AIAction>> Actions;
    std::vector<AITransition> Transitions;

    void EnterState(AIBrain& brain) const;
    void ExitState(AIBrain& brain) const;
    void PerformActions(AIBrain& brain) const;
    /// Tries every transition in order, also after one has fired.
    void EvaluateTransitions(AIBrain& brain) const;
};
BOOST_DESCRIBE_STRUCT(AIState, (), (StateName, Actions, Transitions))

}  // namespace velmora
