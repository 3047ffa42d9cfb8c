#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Marks an object of a trial scene.
class Test : public Component {
    BOOST_DESCRIBE_CLASS(Test, (Component), (), (), ())
};

/// Marks the ball of a trial scene.
class Ball : public Component {
    BOOST_DESCRIBE_CLASS(Ball, (Component), (), (), ())
};

}  // namespace velmora
