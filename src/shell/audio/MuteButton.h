#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Button;
class ContentNode;

/// Makes the button of its object the switch of the music or of the effects.
class MuteButton : public Component {
public:
    enum class TypeVolumeButton { MUSIC, SFX };
    BOOST_DESCRIBE_NESTED_ENUM(TypeVolumeButton, MUSIC, SFX)

    void OnClickMuteButton();
    void UpdateLable();

    void Check(const ContentNode& at) const;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateLable(); }

    /// The button on its object.
    Ref<Button> btnClicker;
    Ref<SceneObject> objOn;
    Ref<SceneObject> objOff;
    TypeVolumeButton typeVolumeButton = TypeVolumeButton::MUSIC;

    BOOST_DESCRIBE_CLASS(MuteButton, (Component), (), (), (objOn, objOff, typeVolumeButton))
};

}  // namespace velmora
