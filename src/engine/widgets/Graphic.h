#pragma once

#include "engine/render/Drawable.h"

namespace velmora {

/// Base of the drawables that fill their object's rectangle.
class Graphic : public Drawable {
public:
    /// Whether its rectangle stops a touch.
    bool touchable = false;

private:
    BOOST_DESCRIBE_CLASS(Graphic, (Drawable), (touchable), (), ())
};

}  // namespace velmora
