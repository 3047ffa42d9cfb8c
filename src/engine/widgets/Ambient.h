#pragma once

#include "engine/assets/ContentNode.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

/// Endless decoration around the pose that its object starts with: `"Ambient": {"bob": 6, "period": 3}`. The motions
/// combine, and what none of them uses stays free for others to change.
class Ambient : public Component {
public:
    void Check(const ContentNode& at);

private:
    void OnStart() override;
    void OnFrame() override;

    Vec2 Drifted() const;

    /// How far up and down.
    float bob = 0;
    /// Degrees either way.
    float sway = 0;
    /// The share by which it grows and shrinks.
    float pulse = 0;
    /// The share of its alpha that it loses at its faintest.
    float blink = 0;
    /// Seconds for one round of those four, and the share of a round at which they begin.
    float period = 2;
    float phase = 0;
    /// Degrees a second.
    float spin = 0;
    /// Runs on through a paused game, as a pointer over a frozen level does.
    bool realTime = false;
    /// The way it goes in a second.
    Vec2 drift{0};
    /// The lowest and highest position along the drift's main axis; leaving at one, it comes back at the other.
    Vec2 wrap{0};

    double time = 0;
    Vec2 restPosition{0}, restScale{1};
    float restRotation = 0, restAlpha = 1;
    /// In a component of the same object, so it lives as long as this.
    float* alpha = nullptr;

    BOOST_DESCRIBE_CLASS(Ambient, (Component), (), (),
                         (bob, sway, pulse, blink, period, phase, spin, realTime, drift, wrap))
};

}  // namespace velmora
