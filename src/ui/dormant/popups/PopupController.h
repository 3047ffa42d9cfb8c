#pragma once

#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

class BasePopup;
class Button;
class Canvas;

/// A popup stack apart from the layers, which no screen uses: it keeps a shadow just behind the top popup, and closes
/// that on a tap outside or the back key.
class PopupController : public SingletonMonoBehavior<PopupController> {
public:
    void OutSideClick();
    /// Moves the shadow above the top popup, and gives the sort order for the next one.
    int CalculatingSortingOrder();
    void ReleaseStack();
    void LockScene(bool isLocked);

protected:
    /// The top one is last.
    std::vector<Ref<BasePopup>> _stackPopup;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// That many steps above the top popup, and hidden without one. Gives its sort order.
    int PlaceShadow(int steps);

    /// An image that is also a button.
    Ref<SceneObject> shadowBackground;
    Ref<Canvas> lockSceneCanvas;
    OptionalRef<SceneObject> popupContainer;
    /// Its own canvas, and the shadow's button.
    Ref<Canvas> _canvasPopup;
    Ref<Button> _blackButton;

    BOOST_DESCRIBE_CLASS(PopupController, (SingletonMonoBehavior<PopupController>), (), (),
                         (shadowBackground, lockSceneCanvas, popupContainer))
};

}  // namespace velmora
