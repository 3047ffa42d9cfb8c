#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "platform/ParseNumber.h"

namespace velmora {

/// Reads "1280x720". Empty for anything else, and for a size that no screen has.
inline std::optional<Vec2> ParseWindowSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        const int pixels = ParseNumber<int>(digits).value_or(0);
        return pixels >= 160 && pixels <= 8192 ? pixels : 0;
    };
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const Vec2 size(side(text.substr(0, cross)), side(text.substr(cross + 1)));
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace velmora
