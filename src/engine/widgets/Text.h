#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/widgets/Alignment.h"
#include "engine/widgets/Graphic.h"

namespace velmora {

/// Shows UTF-8 text, with the tags of `ParseMarkup`, in its object's rectangle. A side of the rectangle that is zero
/// sets no limit. Nothing is measured until it is drawn or asked for its size.
class Text : public Graphic {
public:
    void Draw(Painter& painter) override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    /// Without tags and sprites.
    std::string PlainText() const;
    /// What `maxVisibleCharacters` counts: characters, line breaks and sprites.
    int CharacterCount() const;

    const Font& GetFont() const { return font; }
    void SetFont(const Font& value);
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);

    /// The room that it needs at its full font size, in lines no longer than `width` if it wraps.
    Vec2 PreferredSize(float width = kAnyWidth) const;
    /// The font size after shrinking to fit.
    float FittedFontSize() const { return Fitted().fontSize; }
    /// What its lines cover, in the object's own space.
    Rect TextRect() const;
    /// It reaches out of its rectangle, or a word had to be cut, even at its smallest size.
    bool Overflows() const { return Fitted().overflows; }

    TextStyle style;
    /// In place of the style's colours.
    std::optional<Color> fillColor, outlineColor;
    Alignment align = Alignment::Center;
    /// Negative for all. Those that are hidden keep their room, so that a line can be typed out in place.
    int maxVisibleCharacters = -1;

    void Check(const ContentNode& at) const;

private:
    struct Fit {
        Vec2 room{0};
        float fontSize = 0;
        TextLayout::Block block;
        bool overflows = false;
    };

    const TextLayout& Measured() const;
    const Fit& Fitted() const;
    Fit FitAt(float size, Vec2 room) const;
    Vec2 SizeOf(const TextLayout::Block& block, float size) const;
    void Invalidate();
    /// Passes each glyph and where it starts, halfway up the capitals.
    template <class Visit>
    void ForEachVisibleGlyph(Visit visit) const;

    std::string text;
    Font font;
    float fontSize = 24;
    /// It shrinks to fit, down to this size; never when zero.
    float minFontSize = 0;
    bool wrap = true;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;
    /// Put before the name in a sprite tag.
    std::string spritePrefix;

    mutable std::optional<TextLayout> layout;
    mutable std::optional<Fit> fit;

    BOOST_DESCRIBE_CLASS(Text, (Graphic), (style, fillColor, outlineColor, align, maxVisibleCharacters), (),
                         (text, font, fontSize, minFontSize, wrap, lineSpacing, spritePrefix))
};

}  // namespace velmora
