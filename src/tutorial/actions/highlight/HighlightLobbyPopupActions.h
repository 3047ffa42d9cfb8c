#pragma once

#include "tutorial/overlay/TutorialBaseActionHighLight.h"

namespace velmora {

/// Points at the upgrade catalogue's close button; the tap closes it.
class TutorialActionHighLightCloseButton : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightCloseButton, (TutorialBaseActionHighLight), (), (), ())
};

/// Points at the catalogue's diamond speed-up; the tap finishes the running upgrade for free.
class TutorialActionHighLightSpeedUpButton : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightSpeedUpButton, (TutorialBaseActionHighLight), (), (), ())
};

/// Points at the catalogue's buy button; the tap buys the chosen upgrade, and may let it arrive without its delivery.
class TutorialActionHighLightUpgradeButton : public TutorialBaseActionHighLight {
public:
    bool isSkipDelivery = false;

private:
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighLightUpgradeButton, (TutorialBaseActionHighLight), (isSkipDelivery), (), ())
};

/// Points at one booster of the popup before a level; the tap ticks it.
class TutorialActionHighlightBooster : public TutorialBaseActionHighLight {
public:
    int indexHighLight = 0;

private:
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighlightBooster, (TutorialBaseActionHighLight), (indexHighLight), (), ())
};

/// Points at the play button of the popup before a level; the tap starts the level.
class TutorialActionHighlightPlayButtonAtLevelInfor : public TutorialBaseActionHighLight {
    Vec2 GetPositionToHighLight() override;
    void OnClickTut() override;
    BOOST_DESCRIBE_CLASS(TutorialActionHighlightPlayButtonAtLevelInfor, (TutorialBaseActionHighLight), (), (), ())
};

}  // namespace velmora
