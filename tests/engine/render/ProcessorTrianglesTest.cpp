#include "engine/render/sdl/ProcessorTriangles.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

constexpr glm::ivec2 kPage{2048, 2048};
constexpr Pixel kWhite{255, 255, 255, 255};

/// The corners of an upright box of the screen, the art's far into its page: half of the box overflows.
std::vector<Vertex> Box(Pixel last = kWhite, float size = 1) {
    std::vector<Vertex> corners = {{{0, 0}, kWhite, {0.9f, 0.9f}},
                                   {{1000, 0}, kWhite, {1, 0.9f}},
                                   {{1000, 600}, kWhite, {1, 1}},
                                   {{0, 600}, last, {0.9f, 1}}};
    for (Vertex& corner : corners) corner.position = 100.0f + corner.position * size;
    return corners;
}

float Area(const std::vector<Vertex>& vertices, const int* t) {
    const Vec2 a = vertices[t[0]].position, b = vertices[t[1]].position, c = vertices[t[2]].position;
    return ((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
}

// SDL copies a box into place when two triangles in a row share the diagonal from its top left to its bottom right
// corner and have one colour, walking the batch from its start; it maps every other triangle, and only those
// overflow.
TEST(ProcessorTrianglesTest, CutsTheTrianglesThatWouldOverflowAndNoOther) {
    const struct {
        const char* what;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        /// -1 when nothing is cut; else how many triangles at the start are copied, and stay.
        int copied;
    } cases[] = {
        {"a box that SDL copies", Box(), {0, 1, 2, 0, 2, 3}, -1},
        {"a box split along the other diagonal", Box(), {0, 1, 3, 1, 2, 3}, 0},
        {"a box of two colours", Box({255, 0, 0, 255}), {0, 1, 2, 0, 2, 3}, 0},
        {"a box, then a triangle", Box(), {0, 1, 2, 0, 2, 3, 0, 1, 2}, 2},
        {"a triangle that pairs with the box's first", Box(), {0, 2, 3, 0, 1, 2, 0, 2, 3}, 2},
        {"a small box that SDL maps", Box(kWhite, 0.1f), {0, 1, 3, 1, 2, 3}, -1},
    };
    for (const auto& [what, vertices, indices, copied] : cases) {
        Batch batch;
        batch.vertices = vertices;
        batch.indices = indices;
        Triangles cut;
        ASSERT_EQ(CutForProcessor(batch, kPage, cut), copied >= 0) << what;
        if (copied < 0) continue;

        EXPECT_TRUE(std::equal(indices.begin(), indices.begin() + 3 * copied, cut.indices.begin())) << what;
        // The batch's own corners stay as they were, so that edges shared with other pieces stay put.
        EXPECT_TRUE(std::equal(vertices.begin(), vertices.end(), cut.vertices.begin(),
                               [](const Vertex& a, const Vertex& b) { return a.position == b.position; }))
            << what;
        // What SDL maps then fits, and covers what the batch did, turned the same way.
        float area = 0, cutArea = 0;
        for (size_t i = 0; i < indices.size(); i += 3) area += Area(vertices, &indices[i]);
        for (size_t i = 0; i < cut.indices.size(); i += 3) {
            const int* t = &cut.indices[i];
            EXPECT_GT(Area(cut.vertices, t) * area, 0) << what;
            cutArea += Area(cut.vertices, t);
            if (i >= 3u * copied)
                EXPECT_FALSE(OverflowsOnProcessor(cut.vertices[t[0]], cut.vertices[t[1]], cut.vertices[t[2]], kPage))
                    << what;
        }
        EXPECT_NEAR(cutArea, area, 1) << what;
    }
}

}  // namespace
}  // namespace velmora
