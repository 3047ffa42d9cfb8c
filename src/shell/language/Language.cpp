/*
 * Resolves languages by name or by code with a walk over one table; a language without a row there
 * is found by neither.
 */
#include "shell/language/Language.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Read.h"

namespace velmora {
namespace {

constexpr std::pair<Language, std::string_view> kCodes[] = {{Language::English, "en"}, {Language::French, "fr"}};

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
    // Takes `unsigned char`, because `std::tolower` is undefined for negative values other than
    // `EOF`.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [language, code] : kCodes) {
        if (std::ranges::equal(EnumName(language), name, {}, lower, lower)) return language;
    }
    return std::nullopt;
}

// The match is exact: `fr` gives French, while `FR` and `fr-CA` give nothing.
std::optional<Language> LanguageOfCode(std::string_view code) {
    for (const auto& [language, known] : kCodes) {
        if (known == code) return language;
    }
    return std::nullopt;
}

}  // namespace velmora
