#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

/// One character or inline sprite of a text.
struct Symbol {
    /// Zero for a sprite.
    char32_t character = 0;
    std::string spriteName;
    std::optional<Color> color;
};

/// Reads UTF-8 with the tags `<sprite name="x">` and `<color=#rrggbb>`…`</color>`. Anything else in angle brackets
/// is ordinary text.
std::vector<Symbol> ParseMarkup(std::string_view text);

}  // namespace velmora
