#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Clips everything below its object to that object's rectangle, or to the upright box around it if it is turned.
class Mask : public Component {
public:
    /// False when a mask hides that point of the screen from the object.
    static bool Shows(const SceneObject& object, Vec2 screenPoint);

    Rect ScreenRect() const;

private:
    BOOST_DESCRIBE_CLASS(Mask, (Component), (), (), ())
};

/// Clips what is on and below its object to a mask elsewhere in the tree, while it has one that is live.
class MaskedBy : public Component {
public:
    const Mask* LiveMask() const { return mask && mask->IsLive() ? mask.Get() : nullptr; }

    OptionalRef<Mask> mask;

private:
    BOOST_DESCRIBE_CLASS(MaskedBy, (Component), (mask), (), ())
};

}  // namespace velmora
