#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// A colour as SVG sources write it: #rrggbb or #rgb.
struct HexColour {
    static std::optional<HexColour> Parse(std::string_view text);

    HexColour Towards(HexColour other, int percent) const;
    std::string Text() const;
    bool operator==(const HexColour&) const = default;

    std::array<int, 3> channels;
};

}  // namespace velmora
