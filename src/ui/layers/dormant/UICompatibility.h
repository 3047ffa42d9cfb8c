#pragma once

#include "engine/input/Input.h"

namespace velmora {

/// Lets a scene choose whether touches that begin on the interface are reported to the world too.
class UICompatibility : public Component {
public:
    void SetCompatibility(bool value) { Input::Switches().uiCompatibility = value; }

private:
    BOOST_DESCRIBE_CLASS(UICompatibility, (Component), (), (), ())
};

}  // namespace velmora
