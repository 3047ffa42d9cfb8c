#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Canvas;
class PopupController;

/// A popup of the `PopupController`'s stack, which zooms or slides in and out. The game's screens are layers instead.
class BasePopup : public Component {
public:
    enum class PopupDisplayType { None, Zoom, LeftToRight, RightToLeft, UptoBottom, BottomToUp, Random };
    BOOST_DESCRIBE_NESTED_ENUM(PopupDisplayType, None, Zoom, LeftToRight, RightToLeft, UptoBottom, BottomToUp, Random)

    static constexpr float Duration = 0.35f;

    void Show(Action complete = {});
    void Close();

    /// That of the canvas on its object.
    int& SortOrder() const;

    PopupDisplayType displayType = PopupDisplayType::Zoom;
    Action closeAction;

private:
    /// The side that it slides in from.
    Vec2 Direction() const;
    void Closed();

    /// The canvas on its object, found on first use.
    mutable Ref<Canvas> _canvasPopup;
    Ref<PopupController> _popupController;
    Vec2 _startPosition{0};

    BOOST_DESCRIBE_CLASS(BasePopup, (Component), (displayType), (), ())
};

}  // namespace velmora
