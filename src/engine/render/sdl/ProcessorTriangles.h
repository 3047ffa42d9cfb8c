#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace velmora {

/// Triangles to hand to SDL: three indices of `vertices` to each.
struct Triangles {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

/// SDL's drawing on the processor finds the texel of each pixel of a textured triangle through the product of the
/// triangle's area, eight to a pixel, and the texel of a corner, in 32-bit integers. On a large triangle of art that
/// lies far into its page that overflows: it shows other art, or reads outside the texture. True when this one would.
bool OverflowsOnProcessor(const Vertex& a, const Vertex& b, const Vertex& c, glm::ivec2 textureSize);

/// When the batch has triangles that would overflow on the processor with a texture of `textureSize`, fills `cut`
/// with the batch's triangles, those cut at their middle until each fits, and returns true. The edges of the
/// batch's triangles stay where they are, so pieces that meet still meet. The pairs of triangles that SDL draws as
/// an upright box, copying the texture, do not overflow and stay as they are.
bool CutForProcessor(const Batch& batch, glm::ivec2 textureSize, Triangles& cut);

}  // namespace velmora
