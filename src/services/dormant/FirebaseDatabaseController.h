#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// The place for an online database, which the game does not have.
class FirebaseDatabaseController : public Component {
    BOOST_DESCRIBE_CLASS(FirebaseDatabaseController, (Component), (), (), ())
};

}  // namespace velmora
