#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace velmora {

/// Straight alpha.
struct Pixel {
    static Pixel From(Color color) {
        const auto byte = [](float channel) {
            return static_cast<uint8_t>(glm::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    uint8_t r = 255, g = 255, b = 255, a = 0;
};

/// A texture painted while the game runs, such as a page of glyphs. It starts as transparent white, so that
/// filtering leaves no dark fringe. Rows count from the top.
class PixelPage : public Tracked {
public:
    PixelPage(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Call after painting: that area is sent to the graphics card before the page is next drawn.
    void MarkDirty(const Rect& area) { dirty = dirty.IsEmpty() ? area : dirty.Union(area); }
    Rect TakeDirty() { return std::exchange(dirty, {}); }

private:
    int width, height;
    std::vector<Pixel> pixels;
    Rect dirty;
};

}  // namespace velmora
