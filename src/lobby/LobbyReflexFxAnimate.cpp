/*
 * Alternates between a wait and a sweep, both advanced by the frame time. Enabling puts the shine
 * at its start with a full wait ahead.
 */
#include "lobby/LobbyReflexFxAnimate.h"

#include "engine/core/Time.h"

namespace velmora {

void LobbyReflexFxAnimate::OnEnable() {
    isActiveTween = false;
    counter = interval;
    valueReflex = minValue;
    Place();
}

void LobbyReflexFxAnimate::OnFrame() {
    const auto dt = static_cast<float>(Time::Delta());
    if (isActiveTween) {
        // With the defaults, 400 units at 600 a second take about 0.67 seconds, and the wait of 5
        // starts after that.
        valueReflex += dt * speed;
        if (valueReflex >= maxValue) {
            valueReflex = maxValue;
            isActiveTween = false;
            counter = interval;
        }
        Place();
    }
    // A wait that has dropped below zero stays off until the sweep ends and refills it.
    if (counter >= 0) {
        counter -= dt;
        if (counter <= 0) {
            isActiveTween = true;
            valueReflex = minValue;
            Place();
        }
    }
}

void LobbyReflexFxAnimate::Place() {
    Vec2 at = _reflex->AnchoredPosition();
    at.x = valueReflex;
    _reflex->SetAnchoredPosition(at);
}

}  // namespace velmora
