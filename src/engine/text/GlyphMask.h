#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

/// How much of each pixel one glyph covers, in rows from the top.
struct GlyphMask {
    GlyphMask() = default;
    GlyphMask(glm::ivec2 size, glm::ivec2 topLeft) : size(size), topLeft(topLeft), coverage(size.x * size.y) {}

    uint8_t& At(int x, int y) { return coverage[y * size.x + x]; }
    /// Zero outside.
    uint8_t Sample(int x, int y) const {
        return x >= 0 && y >= 0 && x < size.x && y < size.y ? coverage[y * size.x + x] : 0;
    }

    /// Without its empty margins.
    GlyphMask Trimmed() const;
    /// With everything added that lies within `radius` pixels of the ink.
    GlyphMask Grown(float radius) const;

    glm::ivec2 size{0};
    /// From the pen's place on the baseline, y up.
    glm::ivec2 topLeft{0};
    std::vector<uint8_t> coverage;
};

}  // namespace velmora
