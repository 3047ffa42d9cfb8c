#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The non-empty pieces of a text between any of the separators.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");

/// The finite number that the whole word spells, if any.
std::optional<double> ParseNumber(std::string_view word);

}  // namespace velmora
