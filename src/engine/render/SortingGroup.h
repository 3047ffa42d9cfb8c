#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Outside canvases: what is on and below its object sorts among itself, and as one thing among the rest.
class SortingGroup : public Component {
public:
    int sortOrder = 0;

private:
    BOOST_DESCRIBE_CLASS(SortingGroup, (Component), (sortOrder), (), ())
};

}  // namespace velmora
