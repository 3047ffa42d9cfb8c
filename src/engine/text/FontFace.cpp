/*
 * Measures and draws glyphs through SDL_ttf. Each face opens its file twice: one handle stays at a
 * fixed large size for measures, which are kept as shares of the font size, and the other changes
 * size as glyphs are rasterised. Advances and kernings are cached on first request, so later
 * layouts need not ask the library again.
 */
#include "engine/text/FontFace.h"

#include <algorithm>
#include <utility>

#include <SDL_ttf.h>

#include "engine/assets/ContentNode.h"
#include "engine/text/Utf8.h"

namespace velmora {
namespace {

/// Measures come in whole pixels, so they are taken at a size where that is exact enough.
constexpr int kMeasuringSize = 1000;

struct Library {
    Library() {
        if (TTF_Init() != 0) throw FatalError(fmt::format("cannot start the font library: {}", TTF_GetError()));
    }
    ~Library() { TTF_Quit(); }
};

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle Open(const std::filesystem::path& file) {
    FontHandle font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) throw ContentError(fmt::format("{}: {}", file.string(), TTF_GetError()));
    // Hinting would shift outlines to fit the pixels of one size, and the measures could not be
    // scaled to others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top, &metrics.advance);
    return metrics;
}

/// The library's own query misses OpenType kerning, which shows only in the width of shaped text.
int KerningOf(TTF_Font* font, char32_t left, char32_t right) {
    std::string pair;
    AppendUtf8(pair, left);
    AppendUtf8(pair, right);
    int width = 0;
    if (TTF_SizeUTF8(font, pair.c_str(), &width, nullptr) != 0) return 0;
    // That width takes in any ink that overhangs either end.
    const Metrics first = MetricsOf(font, left), second = MetricsOf(font, right);
    // What is left after both glyphs' own extents is the kerning. With a first left of -20 and
    // advance of 600, a second advance of 500 and right of 480, and a width of 1070: 1070 - 20 -
    // 600 - 500 = -50, or -0.05 of the size.
    return width + std::min(first.left, 0) - first.advance - std::max(second.advance, second.right);
}

float Share(int pixels) {
    return static_cast<float>(pixels) / kMeasuringSize;
}

}  // namespace

struct FontFace::Handles {
    explicit Handles(const std::filesystem::path& file) : measuring(Open(file)), drawing(Open(file)) {}

    // Must stay the first member: the library then starts before the fonts open and quits after
    // they close.
    Library library;
    FontHandle measuring, drawing;
    int drawingSize = kMeasuringSize;
};

FontFace::FontFace(const std::filesystem::path& file)
    : handles(std::make_unique<Handles>(file)), capHeight(Share(MetricsOf(handles->measuring.get(), U'H').top)) {}

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(handles->measuring.get(), character) != 0;
}

float FontFace::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) entry->second = Share(MetricsOf(handles->measuring.get(), character).advance);
    return entry->second;
}

float FontFace::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits and the right one the lower, so A before V and V
    // before A are separate entries.
    const auto [entry, isNew] = kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) entry->second = Share(KerningOf(handles->measuring.get(), left, right));
    return entry->second;
}

GlyphMask FontFace::Rasterise(char32_t character, int pixelSize) {
    TTF_Font* font = handles->drawing.get();
    // The size is set only when it changes, and never on the measuring handle, whose cached
    // results depend on it.
    if (std::exchange(handles->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface is a line's box, grown where the ink reaches out of it; its palette indices are the coverage.
    const Metrics metrics = MetricsOf(font, character);
    // Finds the surface's corner relative to the pen: it starts at the pen or at ink left of it,
    // and at the ascent or at ink above it. Trimming then moves the corner along with the ink.
    GlyphMask mask({surface->w, surface->h}, {std::min(metrics.left, 0), std::max(metrics.top, TTF_FontAscent(font))});
    // Copied row by row, since the surface's pitch may be wider than its visible pixels.
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch, surface->w, &mask.At(0, y));
    return mask.Trimmed();
}

}  // namespace velmora
