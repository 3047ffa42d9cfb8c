/*
 * Draws a text from glyph pictures in the shared atlas. Draw leaves early when nothing would show,
 * then walks the visible glyphs once for each layer: shadow, outline, fill and sprites. Every walk
 * takes its places from the same cached fit, so the layers line up.
 */
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/widgets/Text.h"

namespace velmora {
namespace {

constexpr float kSmallestZoom = 0.25f;

/// The object's own scale counts only in doublings, so that a pulse or a pop reuses the glyphs that it has at rest.
float SteadyScale(const Painter& painter) {
    // A pop to 1.2 rounds back to 1, while 1.5 already goes to 2. The lower bound also keeps the
    // logarithm away from zero.
    const float zoom = std::max(painter.PixelScale() / painter.ViewScale(), kSmallestZoom);
    return painter.ViewScale() * std::exp2(std::round(std::log2(zoom)));
}

}  // namespace

// Lines are placed by their full width and only the glyphs past the limit are skipped, which is
// why a line does not move while it is typed out. A limit above the glyph count does no harm,
// since each line stops at its own end.
template <class Visit>
void Text::ForEachVisibleGlyph(Visit visit) const {
    const auto& glyphs = Measured().Glyphs();
    const size_t visible = maxVisibleCharacters < 0 ? glyphs.size() : static_cast<size_t>(maxVisibleCharacters);
    const float size = FittedFontSize(), lineHeight = TextLayout::kLineHeight * size;
    const Rect block = TextRect();

    float middle = block.max.y - lineHeight / 2;
    for (const TextLayout::Line& line : Fitted().block.lines) {
        // The alignment shares out what the line leaves free: 120 in a block of 200 with a share
        // of 0.5 starts 40 in.
        const float left = block.min.x + (block.Size().x - line.width * size) * ShareOf(align).x;
        for (size_t i = line.first; i < std::min(line.end, visible); ++i)
            visit(glyphs[i], Vec2(left + (glyphs[i].x - glyphs[line.first].x) * size, middle));
        middle -= lineHeight * lineSpacing;
    }
}

void Text::Draw(Painter& painter) {
    if (text.empty() || color.a <= 0 || painter.PixelScale() <= 0) return;
    const float size = FittedFontSize();
    // One font size is added on every side, as shadows and outlines reach beyond the measured
    // lines.
    if (!painter.IsVisible({TextRect().min - size, TextRect().max + size})) return;

    GlyphAtlas& atlas = AppState<GlyphAtlas>();
    const int pixelSize = GlyphAtlas::PixelSizeFor(size * SteadyScale(painter));
    // Positions arrive halfway up the capitals, so the pen goes down by half their height.
    const Vec2 toBaseline(0, -font.Face().CapHeight() * size / 2);
    const auto paint = [&](const TextLayout::Glyph& glyph, Vec2 at, float outline, Color ink) {
        if (!glyph.face) return;
        // The pixel size only picks the picture; the bounds are scaled by the exact font size, so
        // rounding never changes the drawn size.
        const auto [page, area, bounds] = atlas.Get({glyph.face, glyph.character, pixelSize, outline});
        const Vec2 pen = at + toBaseline;
        if (page) painter.DrawPixels(*page, area, {pen + bounds.min * size, pen + bounds.max * size}, ink);
    };

    // Layer by layer, so that no outline cuts into the letter before it.
    const Lettering lettering = style.Get();
    const Color rim = outlineColor.value_or(lettering.outlineColor);
    const auto paintRim = [&](Vec2 offset, Color ink) {
        ForEachVisibleGlyph([&](const auto& glyph, Vec2 at) { paint(glyph, at + offset, lettering.outline, ink); });
    };
    // The shadow has the outline's thickness, and its colour too if it has none of its own.
    if (lettering.shadow != Vec2(0)) paintRim(lettering.shadow * size, lettering.shadowColor.value_or(rim));
    if (lettering.outline > 0) paintRim(Vec2(0), rim);

    const Color fill = fillColor.value_or(lettering.fillColor);
    ForEachVisibleGlyph([&](const auto& glyph, Vec2 at) { paint(glyph, at, 0, glyph.color.value_or(fill)); });
    ForEachVisibleGlyph([&](const auto& glyph, Vec2 at) {
        const Vec2 box = Vec2(glyph.advance, TextLayout::kLineHeight) * size;
        if (glyph.sprite) painter.DrawSprite(glyph.sprite, Rect::Around(at + Vec2(box.x / 2, 0), box));
    });
}

}  // namespace velmora
