#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Lets touches reach a canvas. While it is disabled they pass through everything on and below its object, inner
/// canvases included.
class Raycaster : public Component {
    BOOST_DESCRIBE_CLASS(Raycaster, (Component), (), (), ())
};

}  // namespace velmora
