#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

/// A Catmull-Rom curve through points, measured so that it can be followed at an even pace.
class Curve {
public:
    Curve(Vec2 start, std::span<const Vec2> through);

    /// The point at that share of its length.
    Vec2 At(float share) const;

private:
    struct Sample {
        Vec2 point;
        float distance;
    };

    std::vector<Sample> samples;
};

}  // namespace velmora
