#pragma once

#include <span>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/PixelPage.h"
#include "engine/render/Polygon.h"

namespace velmora {

/// An atlas page, a pixel page, or with neither no texture at all.
struct TextureId {
    const AtlasPage* atlas = nullptr;
    PixelPage* pixels = nullptr;

    bool operator==(const TextureId&) const = default;
};

struct Vertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

/// The triangles of one draw call.
struct Batch {
    TextureId texture;
    /// The most screen pixels per art pixel among the views that it is seen through.
    float density = 0;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    /// What it covers, run by run.
    std::vector<Rect> covered;
};

/// The triangles of a frame in screen points, gathered into as few batches as give the same picture: a run of
/// shapes joins an earlier batch of its texture when it overlaps nothing that was drawn in between.
class DrawList {
public:
    /// Keeps its memory for the next frame.
    void Clear();

    void Add(const Polygon& shape, TextureId texture, float density);
    /// Finds a batch for the shapes added since the last call. A change of texture does so too.
    void EndRun();

    std::span<const Batch> Batches() const { return {batches.data(), used}; }

private:
    Batch& BatchForRun();

    std::vector<Batch> batches;
    size_t used = 0;
    Batch run;
    Rect runBounds;
};

}  // namespace velmora
