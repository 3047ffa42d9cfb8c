#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Would reclaim memory every `DURATION` seconds. Each frame frees what it destroyed, so there is none to reclaim.
class AutoGarbageCollect : public Component {
public:
    static constexpr float DURATION = 3;

private:
    BOOST_DESCRIBE_CLASS(AutoGarbageCollect, (Component), (), (), ())
};

}  // namespace velmora
