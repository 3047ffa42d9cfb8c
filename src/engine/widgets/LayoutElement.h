#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Changes how layouts treat its object.
class LayoutElement : public Component {
public:
    Vec2 Override(Vec2 size) const { return {preferredWidth.value_or(size.x), preferredHeight.value_or(size.y)}; }

    /// The parent's group neither moves it nor leaves room for it.
    bool ignore = false;
    std::optional<float> preferredWidth, preferredHeight;

private:
    BOOST_DESCRIBE_CLASS(LayoutElement, (Component), (ignore, preferredWidth, preferredHeight), (), ())
};

}  // namespace velmora
