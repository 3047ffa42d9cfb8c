#pragma once

#include <memory>

namespace velmora {

class AIBrain;
class ContentNode;

/// Something that a state does, mostly once as it is entered. One serves every guest, so it keeps nothing of any.
class AIAction {
public:
    virtual ~AIAction() = default;

    virtual void PerformAction(AIBrain& /*brain*/) const {}
    virtual void OneTimeAction(AIBrain& /*brain*/) const {}
    virtual void OnEnterState(AIBrain& brain) const { OneTimeAction(brain); }
    virtual void OnExitState(AIBrain& /*brain*/) const {}
};

/// `"Name"`, or `{"Name": parameter}`.
void ReadValue(const ContentNode& node, std::shared_ptr<AIAction>& action);

}  // namespace velmora
