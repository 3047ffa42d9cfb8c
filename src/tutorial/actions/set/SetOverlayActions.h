#pragma once

#include "tutorial/actions/TutorialOneShotAction.h"

namespace velmora {

/// The overlay's panel dark, or in its lighter colour, which lets the player see the hotel behind the talk.
class TutorialActionEnableDarkColorTut : public TutorialOneShotAction {
public:
    bool isEnableDarkColor = false;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionEnableDarkColorTut, (TutorialOneShotAction), (isEnableDarkColor), (), ())
};

/// Shows the overlay's skip button, when skipping is allowed.
class TutorialActionShowSkipButton : public TutorialOneShotAction {
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionShowSkipButton, (TutorialOneShotAction), (), (), ())
};

/// Off lets every tap through the whole overlay, to the game beneath.
class TutorialActionStateRaycastTutorial : public TutorialOneShotAction {
public:
    bool isActiveRaycast = false;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialActionStateRaycastTutorial, (TutorialOneShotAction), (isActiveRaycast), (), ())
};

/// Shows or hides the label that tells the player a tutorial is on.
class TutorialStateInTutorialText : public TutorialOneShotAction {
public:
    bool isShow = false;

private:
    void Do() override;
    BOOST_DESCRIBE_CLASS(TutorialStateInTutorialText, (TutorialOneShotAction), (isShow), (), ())
};

}  // namespace velmora
