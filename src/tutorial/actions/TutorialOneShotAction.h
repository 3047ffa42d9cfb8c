#pragma once

#include "tutorial/TutorialAction.h"

namespace velmora {

/// An action of the set and force families: it does one thing in its first frame and is done.
class TutorialOneShotAction : public TutorialAction {
public:
    void FirstTimeUpdateAction() final {
        Do();
        isDoneAction = true;
    }

protected:
    virtual void Do() = 0;

    BOOST_DESCRIBE_CLASS(TutorialOneShotAction, (TutorialAction), (), (), ())
};

}  // namespace velmora
