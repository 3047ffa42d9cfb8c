#pragma once

#include "engine/assets/Sprite.h"
#include "ui/layers/AbsUICanvas.h"

namespace velmora {

class Image;
class Text;

/// Tells the player what went wrong, then hands over to whatever comes next.
class PopupLoseSubmission : public AbsUICanvas {
public:
    void Init(Sprite sprite, std::string_view text, Action onClosed);

private:
    Task Fade();

    Ref<Image> icon;
    Ref<CanvasGroup> cavsGroup;
    Ref<Text> textDescription;
    Action callback;

    BOOST_DESCRIBE_CLASS(PopupLoseSubmission, (AbsUICanvas), (), (), (icon, cavsGroup, textDescription))
};

}  // namespace velmora
