#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace velmora {

/// The number that the whole of `text` spells, whatever the locale. Empty when it spells none, or one too large for T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return {};
    return value;
}

}  // namespace velmora
