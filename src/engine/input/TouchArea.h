#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// A box by which a finger picks an object of the world, while it is enabled; see `Input::TouchStarted`. Where boxes
/// overlap, the higher priority wins, then the lesser depth, then the nearer middle.
class TouchArea : public Component {
public:
    /// In the object's own space.
    Rect Box() const { return Rect::Around(offset, size); }

    Vec2 size{1};
    Vec2 offset{0};
    int priority = 0;

private:
    BOOST_DESCRIBE_CLASS(TouchArea, (Component), (size, offset, priority), (), ())
};

}  // namespace velmora
