#pragma once

#include "tutorial/actions/TutorialOneShotAction.h"

namespace velmora {

/// Shows the talk of the step that runs.
class TutorialActionShowDataStep : public TutorialOneShotAction {
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionShowDataStep, (TutorialOneShotAction), (), (), ())
};

/// The talk goes away; in a level the game runs again, with its clock still stopped.
class TutorialActionShowBlankPanel : public TutorialOneShotAction {
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionShowBlankPanel, (TutorialOneShotAction), (), (), ())
};

/// A later start of the running tutorial begins with the step after this one.
class TutorialActionMarkCheckPointTutFromHere : public TutorialOneShotAction {
public:
    bool StoreMark() override;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionMarkCheckPointTutFromHere, (TutorialOneShotAction), (), (), ())
};

/// The running tutorial counts as done from here on, even if the player leaves it before its end.
class TutorialActionMarkThisTutDoneFromHere : public TutorialOneShotAction {
public:
    bool StoreMark() override;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionMarkThisTutDoneFromHere, (TutorialOneShotAction), (), (), ())
};

}  // namespace velmora
