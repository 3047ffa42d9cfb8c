#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/render/PixelPage.h"

namespace velmora {

class FontFace;
struct GlyphMask;

/// Keeps the glyphs that are being drawn on pixel pages. Once it has enough pages, it reuses the one that has gone
/// longest without being drawn, but never one that this frame needs.
class GlyphAtlas {
public:
    struct Key {
        FontFace* face = nullptr;
        char32_t character = 0;
        int pixelSize = 0;
        /// The width of its outline, as a share of the size.
        float outline = 0;

        auto operator<=>(const Key&) const = default;
    };

    struct Picture {
        /// Null for a glyph without ink.
        PixelPage* page = nullptr;
        Rect area;
        /// Around the pen's place on the baseline, in shares of the font size.
        Rect bounds;
    };

    /// The size at which to rasterise a font that is `screenSize` pixels on the screen. There are few such sizes.
    static int PixelSizeFor(float screenSize);

    /// Valid for this frame.
    Picture Get(const Key& key);

private:
    static constexpr int kPageSize = 1024;

    struct Page {
        /// Finds a free place on the current shelf or a new one.
        std::optional<glm::ivec2> Reserve(glm::ivec2 size);

        PixelPage pixels{kPageSize, kPageSize};
        glm::ivec2 cursor{0};
        int shelfHeight = 0;
        int64_t lastDrawn = 0;
    };

    struct Entry {
        Page* page = nullptr;
        Picture picture;
    };

    Entry Add(const GlyphMask& mask, int pixelSize);
    Page& EmptyPage();

    std::deque<Page> pages;
    Page* filling = nullptr;
    std::map<Key, Entry> entries;
};

}  // namespace velmora
