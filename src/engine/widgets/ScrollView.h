#pragma once

#include "engine/assets/ContentNode.h"
#include "engine/core/Event.h"
#include "engine/input/Control.h"
#include "engine/input/DragSpeed.h"

namespace velmora {

/// Slides its content behind a viewport by drag and wheel, with inertia and edges that give and spring back. Content
/// smaller than the viewport rests where its pivot puts it. A `Mask` on the viewport does the clipping.
class ScrollView : public Control {
public:
    SceneObject& Content() const { return *content; }
    /// Its own object, when it has no other.
    SceneObject& Viewport() const { return viewport ? *viewport : Object(); }

    /// How much larger the content is than the viewport; never negative.
    Vec2 HiddenSize() const { return Range().Size(); }

    /// Along each axis: 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    /// `axis` is 0 for horizontal and 1 for vertical.
    void SetNormalizedPosition(int axis, float value);
    void StopMovement() { velocity = Vec2(0); }

    bool Handles(Gesture gesture) const override { return gesture != Gesture::Press; }
    void OnDragPrepare(const Pointer&) override { StopMovement(); }
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    void OnWheel(const WheelTurn& turn) override;

    void Check(const ContentNode& at) const;

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    bool elastic = true;

    /// With the normalized position, at the end of a frame in which the content has moved.
    Event<Vec2> onValueChanged;

private:
    void OnDisable() override;
    void OnLateFrame() override;
    void Coast(float seconds);

    /// The anchored positions at which the content fills the viewport.
    Rect Range() const;
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    /// Along the axes that scroll.
    void MoveContent(Vec2 position);

    Ref<SceneObject> content;
    OptionalRef<SceneObject> viewport;

    /// During a drag: where the content would be if the edges did not hold it back.
    std::optional<Vec2> pulledTo;
    DragSpeed dragSpeed;
    Vec2 velocity{0};
    Vec2 reported{0};

    BOOST_DESCRIBE_CLASS(ScrollView, (Control), (horizontal, vertical, inertia, elastic), (), (content, viewport))
};

}  // namespace velmora
