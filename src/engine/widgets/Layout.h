#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace velmora {

/// Lengths that differ by less are the same to a layout.
constexpr float kLayoutTolerance = 0.01f;

/// Sets an object's size, unless it only differs by rounding: that would count as a change for ever.
void Resize(SceneObject& object, Vec2 size);

/// Base of the components that size or place objects. While enabled, it acts late in each frame in which something
/// at or below its object has changed shape; disabled, it leaves things where they are.
class Layout : public Component {
public:
    /// Acts now, even if disabled, together with the enabled layouts on and below its object.
    /// Call it after changing a layout's fields.
    void Refresh();

protected:
    /// The size that an object asks for at that width: its `LayoutElement`'s, else its group's or text's, else its own.
    static Vec2 PreferredSizeOf(const SceneObject& object, float width);

private:
    /// Within one object, sizes are settled before children are placed.
    virtual void ApplySize() {}
    virtual void PlaceChildren() {}

    void OnEnable() override;
    void OnLateFrame() override;
    void Settle(SceneObject& object);

    std::optional<uint32_t> settledRevision;
    Vec2 settledSize{0};

    BOOST_DESCRIBE_CLASS(Layout, (Component), (), (), ())
};

}  // namespace velmora
