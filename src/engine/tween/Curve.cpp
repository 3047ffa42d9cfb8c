/*
 * Samples a spline through the given points and keeps the distance walked up to each sample, so
 * that a share of the length can be looked up and interpolated between two neighbours.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace velmora {

Curve::Curve(Vec2 start, std::span<const Vec2> through) : samples{{start, 0}} {
    constexpr int kSamplesPerLeg = 16;

    // The two ends count twice, to give the first and last legs their direction.
    std::vector<Vec2> points{start, start};
    points.insert(points.end(), through.begin(), through.end());
    points.push_back(points.back());

    for (size_t leg = 0; leg < through.size(); ++leg) {
        for (int i = 1; i <= kSamplesPerLeg; ++i) {
            // The leg runs between the middle two of its four points.
            const Vec2 point = glm::catmullRom(points[leg], points[leg + 1], points[leg + 2], points[leg + 3],
                                               static_cast<float>(i) / kSamplesPerLeg);
            samples.push_back({point, samples.back().distance + glm::distance(samples.back().point, point)});
        }
    }
}

Vec2 Curve::At(float share) const {
    const float distance = std::max(share, 0.0f) * samples.back().distance;
    // Takes the first sample strictly beyond the distance, so the divisor below is above zero even
    // where points coincide. The first sample lies at 0, so there is one before it.
    const auto next = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (next == samples.end()) return samples.back().point;
    const Sample& last = *std::prev(next);
    return Lerp(last.point, next->point, (distance - last.distance) / (next->distance - last.distance));
}

}  // namespace velmora
