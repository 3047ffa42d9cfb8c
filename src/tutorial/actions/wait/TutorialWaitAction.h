#pragma once

#include <string>

#include "tutorial/TutorialAction.h"

namespace velmora {

/// A wait that finds what it listens to when it is entered. When that is missing, the tutorial is stopped in the
/// action's first frame rather than on entry, while the step or the tutorial that enters it is still being set up.
class TutorialWaitAction : public TutorialAction {
public:
    void OnEnterAction() override;
    void FirstTimeUpdateAction() override;

protected:
    void Missing(std::string problem) { missing = std::move(problem); }

private:
    std::string missing;

    BOOST_DESCRIBE_CLASS(TutorialWaitAction, (TutorialAction), (), (), ())
};

}  // namespace velmora
