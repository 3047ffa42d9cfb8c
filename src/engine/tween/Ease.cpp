/*
 * Computes easing curves from one formula per family. `Evaluate` settles the ends and `Linear`
 * first, then splits the enum value into family and form. It mirrors the in formula to get the out
 * form, and joins two half-size copies for the in-out form.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kFormsPerFamily = 3;

/// Four ever smaller hops of a dropped ball.
float Bounce(float t) {
    // Each hop is a parabola that meets its neighbours at 1: at x = 1 the second gives 0.25 +
    // 0.75.
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float lowest) { return (x - middle) * (x - middle) + lowest; };
    if (x < 1) return hop(0, 0);
    if (x < 2) return hop(1.5f, 0.75f);
    if (x < 2.5f) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

/// The in form of a family. As half of an in-out curve it swings wider, so that the whole overshoots as much.
float In(Ease family, float t, bool asHalf = false) {
    switch (family) {
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            return std::exp2(10 * (t - 1));
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic:
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / (asHalf ? 0.45f : 0.3f));
        case Ease::InBack:
            return t * t * (t + (t - 1) * 1.70158f * (asHalf ? 1.525f : 1));
        case Ease::InBounce:
            return 1 - Bounce(1 - t);
        default:
            return t;
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The formulas do not all reach 0 themselves: `InExpo` would start at 2^-10.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // Relies on the order of the enum: `OutQuad` is 5, so its form is 4 % 3 = 1 and its family is
    // 5 - 1 = 4, `InQuad`.
    const int form = (static_cast<int>(ease) - 1) % kFormsPerFamily;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return In(family, t);
    if (form == 1) return 1 - In(family, 1 - t);
    return t < 0.5f ? In(family, 2 * t, true) / 2 : 1 - In(family, 2 - 2 * t, true) / 2;
}

}  // namespace velmora
