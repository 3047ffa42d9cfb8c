/*
 * Computes each motion from the pose recorded in OnStart and the total time, not from the last
 * frame, so rounding errors do not build up in the pose. Check picks the alpha that blink will
 * change, OnStart records its resting value, and OnFrame writes only the properties whose motion
 * is switched on.
 */
#include "engine/widgets/Ambient.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/render/Drawable.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/widgets/CanvasGroup.h"

namespace velmora {
namespace {

/// From 0 up to 1.
float Fraction(double value) {
    return static_cast<float>(value - std::floor(value));
}

}  // namespace

void Ambient::Check(const ContentNode& at) {
    if (period <= 0) at.Fail("expected a period above 0");
    if (drift != Vec2(0) && wrap.x >= wrap.y) at.Fail("a drift needs \"wrap\": [lowest, highest]");
    if (blink == 0) return;
    auto* group = Object().Get<CanvasGroup>();
    alpha = group ? &group->alpha : &TargetOn<Drawable>(Object(), at)->color.a;
}

void Ambient::OnStart() {
    restPosition = Object().AnchoredPosition();
    restScale = Object().Scale();
    restRotation = Object().Rotation();
    if (alpha) restAlpha = *alpha;
}

void Ambient::OnFrame() {
    time += realTime ? Time::UnscaledDelta() : Time::Delta();
    const float wave = std::sin(Fraction(time / period + phase) * 2 * std::numbers::pi_v<float>);

    SceneObject& object = Object();
    if (bob != 0 || drift != Vec2(0)) object.SetAnchoredPosition(Drifted() + Vec2(0, bob * wave));
    if (sway != 0 || spin != 0) object.SetRotation(restRotation + sway * wave + 360 * Fraction(spin * time / 360));
    if (pulse != 0) object.SetScale(restScale * (1 + pulse * wave));
    // At wave 1 the alpha is the resting one, at -1 it is lowest: with blink 0.4 and a resting
    // alpha of 1 it swings between 1 and 0.6.
    if (alpha) *alpha = restAlpha * (1 - blink * (1 - wave) / 2);
}

Vec2 Ambient::Drifted() const {
    if (drift == Vec2(0)) return restPosition;
    // The larger component cannot be 0 here, so dividing by it below is defined.
    const int axis = std::abs(drift.x) >= std::abs(drift.y) ? 0 : 1;
    const float span = wrap.y - wrap.x;
    // With wrap 0 to 100, a rest of 80 and a drift of 30 a second, one second gives 110 / 100,
    // whose fraction 0.1 puts it at 10.
    const float along = wrap.x + span * Fraction((restPosition[axis] - wrap.x + drift[axis] * time) / span);
    return restPosition + drift * ((along - restPosition[axis]) / drift[axis]);
}

}  // namespace velmora
