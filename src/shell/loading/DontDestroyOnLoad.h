#pragma once

#include "engine/scene/Scenes.h"

namespace velmora {

/// Keeps its object, and all below it, across scene loads.
class DontDestroyOnLoad : public Component {
private:
    void OnStart() override { Scenes::Keep(Object()); }

    BOOST_DESCRIBE_CLASS(DontDestroyOnLoad, (Component), (), (), ())
};

}  // namespace velmora
