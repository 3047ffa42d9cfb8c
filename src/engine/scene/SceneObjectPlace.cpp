#include "engine/scene/SceneObject.h"

namespace velmora {

void SceneObject::SetWorldPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

// Everything below a stale object is stale too, so there is no need to go further down.
void SceneObject::Invalidate() {
    if (std::exchange(stale, true)) return;
    for (const auto& child : children) child->Invalidate();
}

void SceneObject::Place() const {
    const Rect area = AnchorArea();
    const Vec2 size = area.Size() + extraSize;
    const Affine local = Affine::From(area.At(pivot) + anchoredPosition, rotation, scale);
    placement = {parent ? parent->ToWorld() * local : local, {-size * pivot, size * (1.0f - pivot)}};
    stale = false;
}

Rect SceneObject::AnchorArea() const {
    if (!parent) return {};
    const Rect& outer = parent->LocalRect();
    return {outer.At(anchors.min), outer.At(anchors.max)};
}

}  // namespace velmora
