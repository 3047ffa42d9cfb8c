#include "engine/render/sdl/ProcessorTriangles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace velmora {
namespace {

using Triangle = std::array<int, 3>;

// Each cut divides a triangle's area by three; this many leave room for any window.
constexpr int kMostCuts = 10;

// SDL takes a corner to whole pixels by dropping the fraction, then works in half pixels.
int64_t HalfPixels(float coordinate) {
    return static_cast<int64_t>(static_cast<int>(coordinate)) * 2;
}

// Twice the area in SDL's half pixels, with the sign of the winding.
int64_t Cross(const Vertex& a, const Vertex& b, const Vertex& c) {
    const int64_t ax = HalfPixels(a.position.x), ay = HalfPixels(a.position.y);
    return (HalfPixels(b.position.x) - ax) * (HalfPixels(c.position.y) - ay) -
           (HalfPixels(b.position.y) - ay) * (HalfPixels(c.position.x) - ax);
}

bool SameColor(const Pixel& a, const Pixel& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// SDL's own test, to the letter: `previous` and `current`, in that order, share two corners, `current` holds the
// box's top left and bottom right corners as SDL picks them, the other two corners stand square to those, and all
// four have one colour. SDL then copies the texture into the box instead of mapping two triangles.
bool DrawnAsBox(const std::vector<Vertex>& vertices, const Triangle& previous, const Triangle& current) {
    const int shared = static_cast<int>(std::ranges::count_if(
        previous, [&](int corner) { return std::ranges::find(current, corner) != current.end(); }));
    if (shared != 2) return false;

    const auto at = [&](int corner) { return vertices[corner].position; };
    const auto [k0, k1, k2] = current;
    const Vec2 p0 = at(k0), p1 = at(k1), p2 = at(k2);
    const int topLeft = (p0.x <= p1.x && p0.y <= p1.y) ? ((p0.x <= p2.x && p0.y <= p2.y) ? k0 : k2)
                                                       : ((p1.x <= p2.x && p1.y <= p2.y) ? k1 : k2);
    const int bottomRight = (p0.x >= p1.x && p0.y >= p1.y) ? ((p0.x >= p2.x && p0.y >= p2.y) ? k0 : k2)
                                                           : ((p1.x >= p2.x && p1.y >= p2.y) ? k1 : k2);
    const auto other = [&](const Triangle& triangle) {
        for (const int corner : {triangle[0], triangle[1]}) {
            if (corner != topLeft && corner != bottomRight) return corner;
        }
        return triangle[2];
    };
    const Vec2 low = at(topLeft), high = at(bottomRight);
    const auto square = [&](int corner) {
        const Vec2 p = at(corner);
        return (low.x == p.x && high.y == p.y) || (low.y == p.y && high.x == p.x);
    };
    const int third = other(current), fourth = other(previous);
    if (!square(third) || !square(fourth)) return false;
    const Pixel& color = vertices[k0].color;
    return std::ranges::all_of(std::array{topLeft, bottomRight, third, fourth},
                               [&](int corner) { return SameColor(vertices[corner].color, color); });
}

// Which triangles SDL draws as boxes, walking the batch as SDL does.
std::vector<bool> Boxes(const Batch& batch) {
    std::vector<bool> boxes(batch.indices.size() / 3);
    int previous = -1;
    for (int i = 0; i < std::ssize(boxes); ++i) {
        const auto triangle = [&](int n) {
            return Triangle{batch.indices[3 * n], batch.indices[3 * n + 1], batch.indices[3 * n + 2]};
        };
        if (previous >= 0 && DrawnAsBox(batch.vertices, triangle(previous), triangle(i))) {
            boxes[previous] = boxes[i] = true;
            previous = -1;
        } else {
            previous = i;
        }
    }
    return boxes;
}

Vertex Middle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto channel = [](int x, int y, int z) { return static_cast<uint8_t>((x + y + z + 1) / 3); };
    return {(a.position + b.position + c.position) / 3.0f,
            {channel(a.color.r, b.color.r, c.color.r), channel(a.color.g, b.color.g, c.color.g),
             channel(a.color.b, b.color.b, c.color.b), channel(a.color.a, b.color.a, c.color.a)},
            (a.uv + b.uv + c.uv) / 3.0f};
}

}  // namespace

bool OverflowsOnProcessor(const Vertex& a, const Vertex& b, const Vertex& c, glm::ivec2 textureSize) {
    int64_t texel = 0;
    for (const Vertex* corner : {&a, &b, &c}) {
        texel = std::max({texel, std::abs(static_cast<int64_t>(static_cast<int>(corner->uv.x * textureSize.x))),
                          std::abs(static_cast<int64_t>(static_cast<int>(corner->uv.y * textureSize.y)))});
    }
    return std::abs(Cross(a, b, c)) * texel > std::numeric_limits<int32_t>::max();
}

bool CutForProcessor(const Batch& batch, glm::ivec2 textureSize, Triangles& cut) {
    const auto overflows = [&](const std::vector<Vertex>& vertices, const Triangle& t) {
        return OverflowsOnProcessor(vertices[t[0]], vertices[t[1]], vertices[t[2]], textureSize);
    };
    // Most batches have nothing to cut, and finding the boxes costs more than finding an overflow.
    std::vector<bool> boxes;
    bool needed = false;
    for (size_t i = 0; i + 2 < batch.indices.size() && !needed; i += 3) {
        if (!overflows(batch.vertices, {batch.indices[i], batch.indices[i + 1], batch.indices[i + 2]})) continue;
        if (boxes.empty()) boxes = Boxes(batch);
        needed = !boxes[i / 3];
    }
    if (!needed) return false;

    cut.vertices = batch.vertices;
    cut.indices.clear();
    std::vector<std::pair<Triangle, int>> pending;
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        pending.emplace_back(Triangle{batch.indices[i], batch.indices[i + 1], batch.indices[i + 2]}, 0);
        while (!pending.empty()) {
            const auto [t, cuts] = pending.back();
            pending.pop_back();
            if (boxes[i / 3] || cuts == kMostCuts || !overflows(cut.vertices, t)) {
                cut.indices.insert(cut.indices.end(), t.begin(), t.end());
                continue;
            }
            const int middle = static_cast<int>(cut.vertices.size());
            cut.vertices.push_back(Middle(cut.vertices[t[0]], cut.vertices[t[1]], cut.vertices[t[2]]));
            // In the triangle's own winding.
            for (const Triangle& part : {Triangle{t[0], t[1], middle}, {t[1], t[2], middle}, {t[2], t[0], middle}})
                pending.emplace_back(part, cuts + 1);
        }
    }
    return true;
}

}  // namespace velmora
