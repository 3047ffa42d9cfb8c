#pragma once

#include "tutorial/overlay/TutorialBaseActionHighLight.h"

namespace velmora {

/// Points at one of the level's booster buttons. A tap that must be on it uses the booster for the player's benefit
/// and gives it back, so that what the player owns is left as it was.
class TutorialActionHighLightBoosterButtonInGame : public TutorialBaseActionHighLight {
public:
    int idBoosterInGame = 0;

private:
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightBoosterButtonInGame, (TutorialBaseActionHighLight), (idBoosterInGame),
                         (), ())
};

/// Points at the level's side conditions.
class TutorialActionHighLightCondition : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightCondition, (TutorialBaseActionHighLight), (), (), ())
};

/// Points at the count of guests still to come, a little to its left.
class TutorialActionHighLightGuestRemain : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightGuestRemain, (TutorialBaseActionHighLight), (), (), ())
};

/// Points at one of the supervisor's hands on the display; the tap throws away what that tray holds.
class TutorialActionHighLightHandButton : public TutorialBaseActionHighLight {
public:
    bool isRightHand = true;

private:
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightHandButton, (TutorialBaseActionHighLight), (isRightHand), (), ())
};

/// Points at the level's mission.
class TutorialActionHighLightObjective : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightObjective, (TutorialBaseActionHighLight), (), (), ())
};

}  // namespace velmora
