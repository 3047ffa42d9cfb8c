#pragma once

#include "engine/core/Math.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialTalk.h"

namespace velmora {

/// Base of the actions that point at something: the highlight is placed once, in the first frame after the action is
/// entered, and a tap ends the action, on the highlight itself when it must be clicked, else anywhere.
class TutorialBaseActionHighLight : public TutorialAction {
public:
    void OnEnterAction() override;
    void OnExitAction() override;
    void FirstTimeUpdateAction() override;

    /// Ends the action; an override may also do the tapped thing for the player, after calling this.
    virtual void OnClickTut();
    /// A screen point.
    virtual Vec2 GetPositionToHighLight();
    virtual void StartHighLight();

    bool isMustClick = false;
    HighLighSize sizeHighLight = HighLighSize::NormalSize;

private:
    void Tapped() { OnClickTut(); }

    BOOST_DESCRIBE_CLASS(TutorialBaseActionHighLight, (TutorialAction), (isMustClick, sizeHighLight), (), ())
};

}  // namespace velmora
