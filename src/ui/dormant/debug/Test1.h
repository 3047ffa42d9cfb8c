#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Drawable;

/// Tries out a flash and a fade on a drawable whenever the space key goes down.
class Test1 : public Component {
private:
    void OnFrame() override;

    Ref<Drawable> colorBrightness;

    BOOST_DESCRIBE_CLASS(Test1, (Component), (), (), (colorBrightness))
};

}  // namespace velmora
