/*
 * Measures each symbol once and lays all of them on one endless line, then cuts that line to a
 * given width. The constructor stores every glyph's start and advance; `Wrap` changes neither, so
 * one layout can be wrapped at several widths. Glyphs keep plain pointers to font faces, which
 * have to outlive the layout.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontFace.h"

namespace velmora {
namespace {

/// Lets a text fit the very width that it asked for, whatever the rounding.
constexpr float kSlack = 1e-3f;

TextLayout::Glyph Measure(const Symbol& symbol, const Font& font, std::string_view spritePrefix) {
    TextLayout::Glyph glyph{.character = symbol.character, .color = symbol.color};
    if (symbol.character == 0) {
        const std::string name = std::string(spritePrefix) + symbol.spriteName;
        glyph.sprite = Sprite::Find(name);
        if (glyph.sprite) {
            // Keeps the picture's proportions: one of 64 by 32 gets 1.2 * 64 / 32 = 2.4.
            glyph.advance = TextLayout::kLineHeight * glyph.sprite.Size().x / glyph.sprite.Size().y;
        } else {
            Log::Error("unknown sprite \"{}\" in a text", name);
        }
    } else if (symbol.character != U'\n') {
        glyph.face = &font.FaceFor(symbol.character);
        glyph.advance = glyph.face->Advance(symbol.character);
    }
    return glyph;
}

}  // namespace

TextLayout::TextLayout(std::string_view markup, const Font& font, std::string_view spritePrefix) {
    for (const Symbol& symbol : ParseMarkup(markup)) {
        Glyph glyph = Measure(symbol, font, spritePrefix);
        if (!glyphs.empty()) {
            const Glyph& before = glyphs.back();
            glyph.x = before.x + before.advance;
            if (glyph.face && glyph.face == before.face)
                glyph.x += glyph.face->Kerning(before.character, glyph.character);
        }
        glyphs.push_back(glyph);
    }
}

TextLayout::Block TextLayout::Wrap(float width) const {
    Block block;
    size_t first = 0, lastBreak = 0;
    const auto endLine = [&](size_t end, size_t next) {
        block.lines.push_back(LineOf(first, end));
        block.width = std::max(block.width, block.lines.back().width);
        first = next;
    };
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].character == U'\n') {
            endLine(i, i + 1);
        } else if (glyphs[i].character != U' ') {
            if (i > first && MayBreakBefore(i)) lastBreak = i;
            // Breaks at the last allowed place, or before this glyph if the line has none. A word
            // moved to a new line can still be too wide there, hence the loop. A glyph wider than
            // the line stays, alone, because `i > first` fails.
            while (i > first && LineOf(first, i + 1).width > width + kSlack) {
                block.cutsWord |= lastBreak <= first;
                const size_t at = lastBreak > first ? lastBreak : i;
                endLine(at, at);
            }
        }
    }
    // Text that ends in a line break gets an empty last line here.
    if (!glyphs.empty()) endLine(glyphs.size(), glyphs.size());
    return block;
}

TextLayout::Line TextLayout::LineOf(size_t first, size_t end) const {
    while (end > first && glyphs[end - 1].character == U' ') --end;
    return {first, end, end > first ? glyphs[end - 1].x + glyphs[end - 1].advance - glyphs[first].x : 0};
}

// Needs an index of at least 1, which `i > first` ensures. "well-known" may break before the k,
// but " -5" is not split before the 5.
bool TextLayout::MayBreakBefore(size_t index) const {
    const char32_t before = glyphs[index - 1].character;
    // After a hyphen, but not after a minus sign.
    return before == U' ' || (before == U'-' && index >= 2 && glyphs[index - 2].character > U' ');
}

}  // namespace velmora
