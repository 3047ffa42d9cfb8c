/*
 * Remembers where each enabled object stood before and after the last fixed step, and gives the
 * offset that draws it between the two.
 */
#include "engine/render/SmoothMotion.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace velmora {
namespace {

struct Movers {
    std::vector<SmoothMotion*> live;
};

}  // namespace

void SmoothMotion::BeginStep() {
    for (SmoothMotion* mover : AppState<Movers>().live) mover->before = mover->Object().AnchoredPosition();
}

void SmoothMotion::EndStep() {
    for (SmoothMotion* mover : AppState<Movers>().live) mover->after = mover->Object().AnchoredPosition();
}

Vec2 SmoothMotion::Lag() const {
    if (Object().AnchoredPosition() != after) return Vec2(0);
    // From 2 to 2.4 under an unscaled parent, `back` is -0.4; at a blend of 0.25 the lag is -0.3,
    // so it shows at 2.1.
    const Vec2 back = Object().Parent()->ToWorld().Vector(before - after);
    return glm::length(back) > longestStep ? Vec2(0) : back * (1 - Time::FixedBlend());
}

void SmoothMotion::OnEnable() {
    before = after = Object().AnchoredPosition();
    AppState<Movers>().live.push_back(this);
}

void SmoothMotion::OnDisable() {
    std::erase(AppState<Movers>().live, this);
}

}  // namespace velmora
