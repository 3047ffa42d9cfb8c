#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace velmora {

/// The recent speed of a drag, for whatever glides on when the finger lets go.
class DragSpeed {
public:
    void Add(Vec2 step) { moved += step; }

    /// Once in every frame of the drag, so that a finger at rest loses its speed.
    void EndFrame() {
        const float seconds = Time::UnscaledDelta();
        if (seconds > 0) speed = Lerp(std::exchange(moved, Vec2(0)) / seconds, speed, std::exp(-seconds / kMemory));
    }

    Vec2 PerSecond() const { return speed; }

private:
    static constexpr float kMemory = 0.05f;

    Vec2 moved{0};
    Vec2 speed{0};
};

}  // namespace velmora
