#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "ui/bubbles/BubblePoint.h"

namespace velmora {

class CanvasGroup;
class Text;
class UI_Description;
class UILayoutUpdate;

/// One speech bubble. It measures its line unseen and then fades in, leaning away from the nearer side of the window.
/// Its own rectangle is the area that it never leaves.
class DescriptionTalkElement : public Component {
public:
    enum class ObjectContentPositionOnHorizontal { LEFT, MIDDLE, RIGHT };

    void Init(UI_Description& owner);

    void SetContent(std::string_view content, bool isSkippable, float lifeTime);
    /// Starts afresh at that point, following nothing.
    void Show(BubblePoint point);
    void SetFollowTransf(SceneObject& followTrans, Vec2 worldOffset);
    void UpdateLivingState();
    void DisableDescription(bool byTouch = false);

    bool IsActiving() const { return isActiving; }
    bool IsAllowSkip() const { return isAllowSkip; }

private:
    Task Reveal();
    void UpdateShapeTalkPanel();
    void SetPosition();

    bool isActiving = false;
    Ref<UILayoutUpdate> _uiLayoutUpdate;
    Ref<Text> txtContent;
    /// The tail. Unturned it points left, and it joins the body at the middle of its square.
    Ref<SceneObject> transfArrow;
    /// The body.
    Ref<SceneObject> transfContentObject;
    /// Holds both, and sits on the point.
    Ref<SceneObject> contentTalk;
    /// The body never hangs below the point, where it would cover the speaker.
    bool isCharacterTalk = false;
    /// How far the middle of the tail keeps from the body's ends, to stay clear of the round corners.
    float tailInset = 0;

    float lifeTimeOfContent = 0;
    float counterLifeTime = 0;
    bool isAllowSkip = false;
    int64_t shownInFrame = 0;
    Ref<SceneObject> followTransform;
    Vec2 offset{0};
    BubblePoint positionToFollow{Vec2(0)};
    ObjectContentPositionOnHorizontal side = ObjectContentPositionOnHorizontal::MIDDLE;
    Ref<UI_Description> _uiDescription;
    Ref<CanvasGroup> canvasGroup;
    Tween tweenCanvasGroup;

    BOOST_DESCRIBE_CLASS(DescriptionTalkElement, (Component), (), (),
                         (txtContent, transfArrow, transfContentObject, contentTalk, isCharacterTalk, tailInset))
};

}  // namespace velmora
