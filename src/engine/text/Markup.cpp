/*
 * Turns marked-up UTF-8 into a flat list of symbols. The parser looks for a tag wherever a `<`
 * stands first in the remaining text, and otherwise decodes one character. Open colours form a
 * stack whose top paints the next character, so that closing one brings back the colour around it.
 */
#include "engine/text/Markup.h"

#include "engine/assets/Read.h"
#include "engine/text/Utf8.h"

namespace velmora {
namespace {

/// What follows `start` in the tag, without quotes; empty for another tag.
std::string_view ValueOf(std::string_view tag, std::string_view start) {
    if (!tag.starts_with(start)) return {};
    tag.remove_prefix(start.size());
    return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

bool ApplyTag(std::string_view tag, std::vector<Symbol>& symbols, std::vector<Color>& colors) {
    if (tag == "/color") {
        if (!colors.empty()) colors.pop_back();
    } else if (const std::string_view name = ValueOf(tag, "sprite name="); !name.empty()) {
        symbols.push_back({.spriteName = std::string(name)});
    } else if (const auto color = ParseColor(ValueOf(tag, "color="))) {
        colors.push_back(*color);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<Symbol> ParseMarkup(std::string_view text) {
    std::vector<Symbol> symbols;
    std::vector<Color> colors;
    while (!text.empty()) {
        const size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
        // A refused tag falls through, and its `<` is then read as a plain character.
        if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1), symbols, colors)) {
            text.remove_prefix(end + 1);
            continue;
        }
        char32_t character = TakeUtf8(text);
        if (character == U'\t') character = U' ';
        // A NUL must go as well, since a zero character marks a sprite.
        if (character < U' ' && character != U'\n') continue;
        symbols.push_back({character, {}, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return symbols;
}

}  // namespace velmora
