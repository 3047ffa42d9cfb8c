/*
 * Crops a glyph's coverage to its ink and thickens it for outlines. Both return a new mask and
 * move `topLeft` with it, so that the ink keeps its place relative to the pen.
 */
#include "engine/text/GlyphMask.h"

#include <algorithm>
#include <cmath>

namespace velmora {

GlyphMask GlyphMask::Trimmed() const {
    // Starting beyond both ends lets the first inked pixel set both corners; without ink, `last`
    // stays at -1.
    glm::ivec2 first = size, last(-1);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (Sample(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    // Rows run down but `topLeft.y` runs up: a corner at (0, 10) that loses 2 columns and 3 rows
    // moves to (2, 7).
    GlyphMask trimmed(last - first + 1, {topLeft.x + first.x, topLeft.y - first.y});
    for (int y = 0; y < trimmed.size.y; ++y)
        std::copy_n(&coverage[(first.y + y) * size.x + first.x], trimmed.size.x, &trimmed.At(0, y));
    return trimmed;
}

GlyphMask GlyphMask::Grown(float radius) const {
    if (coverage.empty()) return {};
    const int reach = static_cast<int>(std::ceil(radius)), span = 2 * reach + 1;
    std::vector<int> disc;
    for (int y = -reach; y <= reach; ++y) {
        // Holds what to add to the ink, negative outside the radius. For radius 2, a pixel at (2,
        // 1) is 2.236 away and gets -60, so full ink of 255 leaves 195 there.
        for (int x = -reach; x <= reach; ++x) disc.push_back(static_cast<int>(255 * (radius - std::hypot(x, y))));
    }

    // Each pixel on the edge stamps a disc, which its coverage widens by up to a pixel: that keeps curves smooth.
    GlyphMask grown(size + 2 * reach, {topLeft.x - reach, topLeft.y + reach});
    const auto stamp = [&](int x, int y, int ink) {
        for (int row = 0; row < span; ++row) {
            uint8_t* out = &grown.At(x, y + row);
            const int* in = &disc[row * span];
            // The lower bound is what is there already, so overlapping discs keep the stronger
            // value.
            for (int i = 0; i < span; ++i) out[i] = static_cast<uint8_t>(std::clamp<int>(in[i] + ink, out[i], 255));
        }
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const uint8_t ink = Sample(x, y);
            if (ink == 0) continue;
            // A full pixel among four full neighbours needs no disc, as those of the edge reach
            // further out. Samples outside the mask are 0, so ink at its border counts as edge.
            if (std::min({ink, Sample(x - 1, y), Sample(x + 1, y), Sample(x, y - 1), Sample(x, y + 1)}) == 255) {
                grown.At(x + reach, y + reach) = ink;
            } else {
                stamp(x, y, ink);
            }
        }
    }
    return grown;
}

}  // namespace velmora
