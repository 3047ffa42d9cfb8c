/*
 * Reads hex colours into three channels of 0 to 255, mixes them in whole percents, and prints them
 * in the long form, which Parse reads back.
 */
#include "bake/art/HexColour.h"

#include <fmt/core.h>

#include <charconv>

namespace velmora {

std::optional<HexColour> HexColour::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    const size_t digits = text.size() / 3;
    HexColour colour{};
    for (size_t i = 0; i < 3; ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned value = 0;
        // The parse stops at the first character that is not a hex digit, so #12g456 is rejected.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // A short digit is doubled: f gives 15 * 17 = 255, and 8 gives 136.
        colour.channels[i] = static_cast<int>(digits == 1 ? value * 17 : value);
    }
    return colour;
}

HexColour HexColour::Towards(HexColour other, int percent) const {
    for (size_t i = 0; i < 3; ++i) {
        // The division drops the remainder: 0 towards 255 at 22 percent is 5610 / 100 = 56.
        other.channels[i] = (channels[i] * (100 - percent) + other.channels[i] * percent) / 100;
    }
    return other;
}

std::string HexColour::Text() const {
    return fmt::format("#{:02x}{:02x}{:02x}", channels[0], channels[1], channels[2]);
}

}  // namespace velmora
