#pragma once

#include <limits>

#include "engine/assets/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace velmora {

constexpr float kAnyWidth = std::numeric_limits<float>::infinity();

/// A text measured and broken into lines. All lengths are shares of the font size.
class TextLayout {
public:
    struct Glyph {
        char32_t character = 0;
        /// Null for a sprite or a line break.
        FontFace* face = nullptr;
        Sprite sprite;
        std::optional<Color> color;
        /// Where it starts if the whole text is one line.
        float x = 0;
        float advance = 0;
    };

    struct Line {
        /// Its glyphs, without the spaces or the break at its end.
        size_t first = 0, end = 0;
        float width = 0;
    };

    struct Block {
        std::vector<Line> lines;
        float width = 0;
        /// A word was wider than a line, and was cut.
        bool cutsWord = false;
    };

    /// The height of a line's box, and of an inline sprite; both are centred on the capitals.
    static constexpr float kLineHeight = 1.2f;

    TextLayout(std::string_view markup, const Font& font, std::string_view spritePrefix);

    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    Block Wrap(float width) const;

private:
    Line LineOf(size_t first, size_t end) const;
    bool MayBreakBefore(size_t index) const;

    std::vector<Glyph> glyphs;
};

}  // namespace velmora
