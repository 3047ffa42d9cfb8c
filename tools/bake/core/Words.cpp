/*
 * Splits text into words and reads numbers strictly, whatever the locale.
 */
#include "bake/core/Words.h"

#include <charconv>
#include <cmath>

namespace velmora {

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        // After a word that ends the text, `end` is npos, so this search finds nothing and the
        // loop stops.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

std::optional<double> ParseNumber(std::string_view word) {
    double value = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // Refuses trailing characters, as in "2s", and also "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace velmora
