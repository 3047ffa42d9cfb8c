#pragma once

#include <string>

#include "shell/events/RewardType.h"
#include "tutorial/actions/TutorialOneShotAction.h"

namespace velmora {

/// The speed of the game's time; 0 holds everything that runs on it.
class TutorialActionSetTimeScale : public TutorialOneShotAction {
public:
    float timeScaleValue = 1;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionSetTimeScale, (TutorialOneShotAction), (timeScaleValue), (), ())
};

/// Lets the player quit from the pause menu and from the lose screen, or keeps them in the level.
class TutorialActionSetStateQuitPauseMenu : public TutorialOneShotAction {
public:
    bool isEnableQuitButton = false;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionSetStateQuitPauseMenu, (TutorialOneShotAction), (isEnableQuitButton), (), ())
};

/// True holds the coffee machine's ring, so that its shelf fills no further until it is let go.
class TutorialActionSetStateCooldownCoffeMachine : public TutorialOneShotAction {
public:
    bool isAllowCooldown = false;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionSetStateCooldownCoffeMachine, (TutorialOneShotAction), (isAllowCooldown), (), ())
};

/// Every clean, empty room turns dirty, for the player to learn cleaning on.
class TutorialActionSetDirtyAllRoom : public TutorialOneShotAction {
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionSetDirtyAllRoom, (TutorialOneShotAction), (), (), ())
};

/// The camera moves to the level's view of the hotel, or back out to the lobby's.
class TutorialActionZoomCamera : public TutorialOneShotAction {
public:
    bool isZoomIn = false;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionZoomCamera, (TutorialOneShotAction), (isZoomIn), (), ())
};

/// A line of the receptionist's, over the check-in desk, or of the supervisor's, over his head. `contentShow` is a
/// language key; an empty one says nothing.
class TutorialActionShowDescriptionStaff : public TutorialOneShotAction {
public:
    std::string contentShow;
    bool isOlivia = false;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionShowDescriptionStaff, (TutorialOneShotAction), (contentShow, isOlivia), (), ())
};

/// Shows the hotel's manual machine, or hides it, whether or not its item is unlocked.
class TutorialSetStateBurgerMachine : public TutorialOneShotAction {
public:
    bool enableState = false;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialSetStateBurgerMachine, (TutorialOneShotAction), (enableState), (), ())
};

/// Gives back one of what the tutorial had the player spend.
class TutorialActionRepayBooster : public TutorialOneShotAction {
public:
    RewardType typeRepay = RewardType::COIN;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionRepayBooster, (TutorialOneShotAction), (typeRepay), (), ())
};

}  // namespace velmora
