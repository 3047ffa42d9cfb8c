#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace velmora {

class CanvasGroup;
class Image;
class LocalizeText;

/// The banner that drops in with the mission. When it has faded, the level starts and a life is spent.
class PopupStartLevel : public Component {
public:
    void Init();
    void MoveDown();

private:
    void OnFaded();

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> receptionist, lineBar, missingKeyObj, missingOrderObj, throwTrashObj, startBar;
    Ref<Image> mainObjective;
    Ref<LocalizeText> mainMissionText, mainMissionTextValue;
    Sprite likeIcon, happyIcon, keyIcon, rightKeyIcon;
    Tween timeline;

    BOOST_DESCRIBE_CLASS(PopupStartLevel, (Component), (), (),
                         (canvasGroup, receptionist, lineBar, missingKeyObj, missingOrderObj, throwTrashObj, startBar,
                          mainObjective, mainMissionText, mainMissionTextValue, likeIcon, happyIcon, keyIcon,
                          rightKeyIcon))
};

}  // namespace velmora
