/*
 * Restarts its countdown at each enabling; an object without a particle system is switched off in
 * its first frame.
 */
#include "level/animation/FxAutoDisableWhenDone.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace velmora {

void FxAutoDisableWhenDone::OnEnable() {
    const auto* fx = Object().Get<ParticleSystem>();
    counter = fx ? fx->duration : 0;
}

void FxAutoDisableWhenDone::OnFrame() {
    counter -= Time::Delta();
    if (counter <= 0) Object().SetActive(false);
}

}  // namespace velmora
