#pragma once

#include "tutorial/TutorialAction.h"

namespace velmora {

/// Waits for a tap on the overlay's dark panel.
class TutorialActionWaitForTutCanvasClick : public TutorialAction {
public:
    void OnEnterAction() override;
    void OnExitAction() override;

private:
    void Tapped() { isDoneAction = true; }

    BOOST_DESCRIBE_CLASS(TutorialActionWaitForTutCanvasClick, (TutorialAction), (), (), ())
};

/// Waits for a time that runs with the game's time scale, so it stands still while a talk holds the game. A wait
/// of no time at all ends at once.
class TutorialActionWaitForSeconds : public TutorialAction {
public:
    void OnEnterAction() override;
    void RunUpdateAction() override;

    float timeWait = 0;
    float counter = 0;

    BOOST_DESCRIBE_CLASS(TutorialActionWaitForSeconds, (TutorialAction), (timeWait, counter), (), ())
};

}  // namespace velmora
