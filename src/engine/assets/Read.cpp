/*
 * Turns JSON nodes into basic engine values and refuses what does not fit. These overloads are the
 * leaves that the templates in Read.h recurse down to, and the compound ones go back through Read
 * for their numbers, so each number gets the float range check. Errors go to Fail on the node at
 * hand, which does not return.
 */
#include "engine/assets/Read.h"

#include <fmt/ranges.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace velmora {

void FailUnknown(const ContentNode& at, std::string_view what, std::string_view found,
                 std::span<const std::string_view> expected) {
    // Since Fail does not return, an empty list never reaches the line below.
    if (expected.empty()) at.Fail(fmt::format("unknown {} \"{}\"; expected none", what, found));
    at.Fail(fmt::format("unknown {} \"{}\"; expected one of: {}", what, found, fmt::join(expected, ", ")));
}

void ReadValue(const ContentNode& node, bool& value) {
    value = node.Bool();
}

void ReadValue(const ContentNode& node, float& value) {
    const double number = node.Number();
    // Tested while still a double, because converting a value beyond the range of float is
    // undefined; 1e39 fails here.
    if (std::abs(number) > std::numeric_limits<float>::max()) node.Fail("the number is out of range");
    value = static_cast<float>(number);
}

void ReadValue(const ContentNode& node, double& value) {
    value = node.Number();
}

void ReadValue(const ContentNode& node, std::string& value) {
    value = node.String();
}

void ReadValue(const ContentNode& node, Vec2& value) {
    if (node.IsNumber()) {
        value = Vec2(Read<float>(node));
        return;
    }
    const auto [x, y] = Read<std::array<float, 2>>(node);
    value = {x, y};
}

void ReadValue(const ContentNode& node, Vec3& value) {
    const auto numbers = Read<std::vector<float>>(node);
    // Other lengths must fail before the indexing below. [3, 4] gives (3, 4, 0).
    if (numbers.size() != 2 && numbers.size() != 3) node.Fail("expected [x, y] or [x, y, z]");
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void ReadValue(const ContentNode& node, Rect& value) {
    const auto [left, bottom, right, top] = Read<std::array<float, 4>>(node);
    value = {{left, bottom}, {right, top}};
}

void ReadValue(const ContentNode& node, Color& value) {
    const auto color = ParseColor(node.String());
    if (!color) node.Fail("expected a colour as #rrggbb or #rrggbbaa");
    value = *color;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so stopping short of the end
    // means a malformed colour.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Adds an opaque alpha so that both lengths share one layout: #ff8000 becomes 0xff8000ff,
    // which gives 1, 128/255, 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace velmora
