/*
 * Gathers polygons into runs of one texture and merges each run into an existing batch where the
 * picture allows it. `Add` extends the current run until the texture changes, and `EndRun` moves
 * it into the batch that `BatchForRun` finds. The last run gets there only through `EndRun`, so
 * call that before reading `Batches`.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace velmora {
namespace {

void Empty(Batch& batch) {
    batch.density = 0;
    batch.vertices.clear();
    batch.indices.clear();
    batch.covered.clear();
}

}  // namespace

void DrawList::Clear() {
    // Old batches stay allocated beyond `used` and are emptied when taken again.
    used = 0;
    Empty(run);
}

void DrawList::Add(const Polygon& shape, TextureId texture, float density) {
    if (shape.size() < 3) return;
    if (texture != run.texture) EndRun();
    run.texture = texture;
    run.density = density;
    runBounds = run.vertices.empty() ? BoundsOf(shape) : runBounds.Union(BoundsOf(shape));

    const int first = static_cast<int>(run.vertices.size());
    for (const auto& [position, uv, color] : shape) run.vertices.push_back({position, Pixel::From(color), uv});
    // A fan around the first vertex, which suits convex shapes: four vertices from 4 on give (4,
    // 5, 6) and (4, 6, 7).
    for (int last = first + 2; last < std::ssize(run.vertices); ++last)
        run.indices.insert(run.indices.end(), {first, last - 1, last});
}

void DrawList::EndRun() {
    if (run.vertices.empty()) return;
    Batch& batch = BatchForRun();
    const int first = static_cast<int>(batch.vertices.size());
    // Run indices start at 0, so in a batch that already holds 10 vertices, index 2 becomes 12.
    for (const int index : run.indices) batch.indices.push_back(first + index);
    batch.vertices.insert(batch.vertices.end(), run.vertices.begin(), run.vertices.end());
    batch.covered.push_back(runBounds);
    batch.density = std::max(batch.density, run.density);
    Empty(run);
}

// The earliest batch that will do, as that leaves the most room for what is drawn on top later.
Batch& DrawList::BatchForRun() {
    const auto sameTexture = [&](const Batch& batch) { return batch.texture == run.texture; };
    const auto overlaps = [&](const Rect& rect) { return rect.Overlaps(runBounds); };
    const auto end = batches.begin() + static_cast<ptrdiff_t>(used);
    const auto earliest = std::find_if(batches.begin(), end, sameTexture);

    auto found = end;
    // Walks back from the newest batch. A batch of the same texture will do even if the run
    // overlaps it, as the run is drawn after its contents, but the run can't move to before a
    // batch that it overlaps. Nothing ahead of `earliest` has the texture, so the walk ends there.
    for (auto batch = end; batch != earliest;) {
        if (sameTexture(*--batch)) found = batch;
        if (batch != earliest && std::ranges::any_of(batch->covered, overlaps)) break;
    }
    if (found != end) return *found;

    if (used == batches.size()) batches.emplace_back();
    Batch& fresh = batches[used++];
    Empty(fresh);
    fresh.texture = run.texture;
    return fresh;
}

}  // namespace velmora
