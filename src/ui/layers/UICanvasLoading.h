#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// A cover over all layers that keeps the player waiting. It shows while its object is active.
class UICanvasLoading : public Component {
public:
    /// With `autoHide` it goes by itself after a minute.
    void ShowLoading(bool autoHide);
    void HideLoading();

private:
    Task HideLater();

    BOOST_DESCRIBE_CLASS(UICanvasLoading, (Component), (), (), ())
};

}  // namespace velmora
