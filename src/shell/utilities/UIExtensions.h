#pragma once

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace velmora {

class SceneObject;
class ScrollView;

/// Brings an element of a scroll view to its middle. An `axis` is 0 for horizontal and 1 for vertical.
class UIExtensions {
public:
    /// The upright box around `source`, in `target`'s own space; empty without a source.
    static Rect TransformBoundsTo(const SceneObject* source, const SceneObject& target);
    /// `distance` as a share of the length that is out of view; 0 when all is in view.
    static float NormalizeScrollDistance(const ScrollView& scrollView, int axis, float distance);
    /// Goes no further than the content's ends. The tween, and with it the callback, ends with the scroll view.
    static Tween ScrollToCeneter(ScrollView& scrollView, const SceneObject* target, int axis, float duration,
                                 float delay = 0, Action callback = {});
};

}  // namespace velmora
