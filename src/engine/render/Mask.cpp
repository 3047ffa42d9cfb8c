/*
 * Tests a point by climbing from the object to the root and stopping at the first live mask whose
 * screen box excludes it.
 */
#include "engine/render/Mask.h"

#include "engine/camera/View.h"

namespace velmora {

bool Mask::Shows(const SceneObject& object, Vec2 screenPoint) {
    const auto hides = [&](const Mask* mask) {
        return mask && mask->IsLive() && !mask->ScreenRect().Contains(screenPoint);
    };
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        // The object's own mask is passed over, since it clips only what is below.
        if (at != &object && hides(at->Get<Mask>())) return false;
        const auto* masked = at->Get<MaskedBy>();
        if (masked && masked->IsLive() && hides(masked->mask)) return false;
    }
    return true;
}

Rect Mask::ScreenRect() const {
    return View::Of(Object()).ToScreen().Bounds(Object().WorldRect());
}

}  // namespace velmora
