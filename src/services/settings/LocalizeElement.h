#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Marks the content of the language screen.
class LocalizeData : public Component {
    BOOST_DESCRIBE_CLASS(LocalizeData, (Component), (), (), ())
};

/// Marks an entry of the language screen, whose texts fill themselves.
class LocalizeElement : public Component {
public:
    void Init() {}

    BOOST_DESCRIBE_CLASS(LocalizeElement, (Component), (), (), ())
};

}  // namespace velmora
