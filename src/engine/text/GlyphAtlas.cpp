#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/text/FontFace.h"

namespace velmora {
namespace {

constexpr size_t kEnoughPages = 4;
/// Clear pixels on each side of a glyph. Its quad takes in all but the outermost, for its edge to fade into.
constexpr int kMargin = 3;

constexpr float kSmallestSize = 8, kLargestSize = 304;
/// Up to this size glyphs have twice the screen's pixels, which keeps them crisp wherever they fall between two.
constexpr float kLargestDoubledSize = 128;
constexpr float kSizesPerDoubling = 4;

}  // namespace

int GlyphAtlas::PixelSizeFor(float screenSize) {
    const float wanted = std::max(screenSize, std::min(2 * screenSize, kLargestDoubledSize));
    const float step = std::round(std::log2(std::clamp(wanted, kSmallestSize, kLargestSize)) * kSizesPerDoubling);
    return static_cast<int>(std::lround(std::exp2(step / kSizesPerDoubling)));
}

GlyphAtlas::Picture GlyphAtlas::Get(const Key& key) {
    auto found = entries.find(key);
    if (found == entries.end()) {
        GlyphMask mask = key.face->Rasterise(key.character, key.pixelSize);
        if (key.outline > 0) mask = mask.Grown(key.outline * static_cast<float>(key.pixelSize));
        found = entries.emplace(key, Add(mask, key.pixelSize)).first;
    }
    if (Page* page = found->second.page) page->lastDrawn = Time::FrameCount();
    return found->second.picture;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphMask& mask, int pixelSize) {
    const glm::ivec2 size = mask.size + 2 * kMargin;
    if (mask.coverage.empty() || std::max(size.x, size.y) > kPageSize) return {};
    std::optional<glm::ivec2> corner = filling ? filling->Reserve(size) : std::nullopt;
    if (!corner) {
        filling = &EmptyPage();
        corner = filling->Reserve(size);
    }

    // The margin is painted too, as a reused page still holds its old glyphs.
    PixelPage& pixels = filling->pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            pixels.At(corner->x + x, corner->y + y).a = mask.Sample(x - kMargin, y - kMargin);
    }
    pixels.MarkDirty({*corner, *corner + size});

    const Rect area{*corner + 1, *corner + size - 1};
    const Vec2 center = Vec2(mask.topLeft) + Vec2(mask.size) * Vec2(0.5f, -0.5f);
    const auto em = static_cast<float>(pixelSize);
    return {filling, {&pixels, area, Rect::Around(center / em, area.Size() / em)}};
}

GlyphAtlas::Page& GlyphAtlas::EmptyPage() {
    const auto oldest = std::ranges::min_element(pages, {}, &Page::lastDrawn);
    if (pages.size() < kEnoughPages || oldest->lastDrawn == Time::FrameCount()) return pages.emplace_back();
    std::erase_if(entries, [&](const auto& entry) { return entry.second.page == &*oldest; });
    oldest->cursor = {0, 0};
    oldest->shelfHeight = 0;
    return *oldest;
}

std::optional<glm::ivec2> GlyphAtlas::Page::Reserve(glm::ivec2 size) {
    if (cursor.x + size.x > kPageSize) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + size.y > kPageSize) return std::nullopt;
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

}  // namespace velmora
