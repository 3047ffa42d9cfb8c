/*
 * Scrolls a view along one axis until a target sits in its middle. The target's box is brought
 * into the viewport's space, the gap between the centres becomes a share of the hidden length, and
 * a tween moves the normalized position by it.
 */
#include "shell/utilities/UIExtensions.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/widgets/ScrollView.h"

namespace velmora {

Rect UIExtensions::TransformBoundsTo(const SceneObject* source, const SceneObject& target) {
    return source ? (target.ToWorld().Inverse() * source->ToWorld()).Bounds(source->LocalRect()) : Rect{};
}

float UIExtensions::NormalizeScrollDistance(const ScrollView& scrollView, int axis, float distance) {
    const float hidden = scrollView.HiddenSize()[axis];
    return hidden > 0 ? distance / hidden : 0;
}

Tween UIExtensions::ScrollToCeneter(ScrollView& scrollView, const SceneObject* target, int axis, float duration,
                                    float delay, Action callback) {
    const auto get = [&scrollView, axis] { return scrollView.NormalizedPosition()[axis]; };
    const auto set = [&scrollView, axis](float value) { scrollView.SetNormalizedPosition(axis, value); };

    const SceneObject& view = scrollView.Viewport();
    const Vec2 offset = view.LocalRect().Center() - TransformBoundsTo(target, view).Center();
    // With 400 units hidden, a gap of 100 and a position of 0.5, the goal is 0.5 - 0.25 = 0.25.
    // The clamp stops at the content's ends.
    const float goal = std::clamp(get() - NormalizeScrollDistance(scrollView, axis, offset[axis]), 0.0f, 1.0f);

    const Tween tween = ValueTo(&scrollView, get, set, goal, duration).SetDelay(delay).SetEase(Ease::OutQuad);
    return callback ? tween.OnComplete(&scrollView, std::move(callback)) : tween;
}

}  // namespace velmora
