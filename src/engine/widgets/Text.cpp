/*
 * Holds a text's content and works out its size only when asked. The measured layout and the
 * fitted size are caches: the setters here drop both through Invalidate when a value really
 * changes, and the next query rebuilds them from Fitted through FitAt to Measured.
 */
#include "engine/widgets/Text.h"

#include "engine/text/Utf8.h"

namespace velmora {
namespace {

constexpr float kTolerance = 0.5f;
/// Each try at fitting is this much of the size before.
constexpr float kShrinkStep = 0.96f;

}  // namespace

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Invalidate();
}

std::string Text::PlainText() const {
    std::string plain;
    for (const Symbol& symbol : ParseMarkup(text)) {
        if (symbol.character != 0) AppendUtf8(plain, symbol.character);
    }
    return plain;
}

int Text::CharacterCount() const {
    return static_cast<int>(ParseMarkup(text).size());
}

void Text::SetFont(const Font& value) {
    if (std::exchange(font, value) != value) Invalidate();
}

void Text::SetFontSize(float value) {
    if (std::exchange(fontSize, value) != value) Invalidate();
}

Vec2 Text::PreferredSize(float width) const {
    return SizeOf(FitAt(fontSize, {width, 0}).block, fontSize);
}

Rect Text::TextRect() const {
    return Aligned(SizeOf(Fitted().block, Fitted().fontSize), Object().LocalRect(), align);
}

void Text::Check(const ContentNode& at) const {
    if (fontSize <= 0 || minFontSize < 0) at.Fail("expected a font size above zero");
}

const TextLayout& Text::Measured() const {
    return layout ? *layout : layout.emplace(text, font, spritePrefix);
}

const Text::Fit& Text::Fitted() const {
    const Vec2 room = Object().Size();
    // The fit remembers the room it was made for, so a resized object gets a new one without any
    // call to Invalidate.
    if (fit && fit->room == room) return *fit;
    fit = FitAt(fontSize, room);
    // From 24 with a minimum of 20 the tries are 23.04, 22.12, 21.23, 20.38 and then exactly 20,
    // where the loop ends even if the text still overflows.
    while (fit->overflows && minFontSize > 0 && fit->fontSize > minFontSize)
        fit = FitAt(std::max(fit->fontSize * kShrinkStep, minFontSize), room);
    return *fit;
}

Text::Fit Text::FitAt(float size, Vec2 room) const {
    // The layout measures in multiples of the font size: a room 240 wide at size 24 wraps at 10.
    Fit tried{room, size, Measured().Wrap(wrap && room.x > 0 ? room.x / size : kAnyWidth)};
    const Vec2 excess = SizeOf(tried.block, size) - room;
    tried.overflows =
        tried.block.cutsWord || (room.x > 0 && excess.x > kTolerance) || (room.y > 0 && excess.y > kTolerance);
    return tried;
}

Vec2 Text::SizeOf(const TextLayout::Block& block, float size) const {
    if (block.lines.empty()) return Vec2(0);
    // The first line counts in full and each further one by the spacing: three lines at 1.5 make 4
    // line heights.
    const float lines = 1 + static_cast<float>(block.lines.size() - 1) * lineSpacing;
    return Vec2(block.width, lines * TextLayout::kLineHeight) * size;
}

void Text::Invalidate() {
    layout.reset();
    fit.reset();
    Object().MarkShapeChanged();
}

}  // namespace velmora
