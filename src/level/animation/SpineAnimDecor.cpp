/*
 * Loops for as long as the component is enabled: a random wait, then the skeleton switched on for
 * one animation's length.
 */
#include "level/animation/SpineAnimDecor.h"

#include "engine/core/Random.h"

namespace velmora {

Task SpineAnimDecor::ShowNowAndThen() {
    for (;;) {
        // With the defaults 5 and 10 the wait is 5, 6, 7, 8 or 9 seconds.
        co_await Seconds(static_cast<float>(Random::Shared().Range(delayTimeMin, delayTimeMax)));
        skeletonGraphic->SetEnabled(true);
        co_await Seconds(skeletonGraphic->Duration(animToPlay));
        skeletonGraphic->SetEnabled(false);
    }
}

}  // namespace velmora
