#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

/// The picture of what a hand holds, on its button of the HUD. It goes on an object with an `Image`.
class TrayOrderImageShow : public Component {
public:
    /// At the sprite's own size.
    void SetEnable(const Sprite& sprite);
    void SetDisable() { Object().SetActive(false); }

private:
    BOOST_DESCRIBE_CLASS(TrayOrderImageShow, (Component), (), (), ())
};

}  // namespace velmora
