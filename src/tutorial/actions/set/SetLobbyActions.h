#pragma once

#include "tutorial/actions/TutorialOneShotAction.h"

namespace velmora {

/// Holds the lobby's chests back while false, so that no chest opens in the middle of a tutorial.
class TutorialActionSetAllowOpenBoxState : public TutorialOneShotAction {
public:
    bool isAllowOpenBox = false;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionSetAllowOpenBoxState, (TutorialOneShotAction), (isAllowOpenBox), (), ())
};

/// Chooses an item's row in the open upgrade catalogue, first unlocking it when asked to.
class TutorialActionPointToUpgradeTab : public TutorialOneShotAction {
public:
    int idToPoint = 0;
    bool isSetUnlocked = false;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionPointToUpgradeTab, (TutorialOneShotAction), (idToPoint, isSetUnlocked), (), ())
};

/// Scrolls the season's tree back to its start, when its screen is open.
class TutorialActionHotSeasonTreeShowOff : public TutorialOneShotAction {
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHotSeasonTreeShowOff, (TutorialOneShotAction), (), (), ())
};

}  // namespace velmora
