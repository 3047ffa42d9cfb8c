#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    Toggle* Chosen() const { return chosen; }

    /// Whether a tap on the chosen toggle switches it off. Code always may.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    void Notice(Toggle& toggle);

    Ref<Toggle> chosen;

    BOOST_DESCRIBE_CLASS(ToggleGroup, (Component), (allowSwitchOff), (), ())
};

}  // namespace velmora
