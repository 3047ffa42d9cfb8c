#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Marks an object that only holds others.
class Container : public Component {
    BOOST_DESCRIBE_CLASS(Container, (Component), (), (), ())
};

}  // namespace velmora
