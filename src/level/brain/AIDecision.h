#pragma once

#include <memory>

namespace velmora {

class AIBrain;
class ContentNode;

/// A question that guards a transition. One serves every guest.
class AIDecision {
public:
    virtual ~AIDecision() = default;

    virtual bool Decide(const AIBrain& brain) const = 0;
    virtual void OnEnterState(AIBrain& /*brain*/) { inProgress = true; }
    virtual void OnExitState(AIBrain& /*brain*/) { inProgress = false; }

    bool DecisionInProgress() const { return inProgress; }

private:
    bool inProgress = false;
};

/// `"Name"`, or `{"Name": parameter}`.
void ReadValue(const ContentNode& node, std::shared_ptr<AIDecision>& decision);

}  // namespace velmora
