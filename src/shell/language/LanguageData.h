#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"
#include "shell/language/Language.h"

namespace velmora {

/// One language's texts by key.
struct LanguageData {
    static constexpr std::string_view NEW_LINE = "\\n";
    static constexpr std::string_view ERROR_KEY = "BAD_KEY";

    std::string GetString(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> languageData;
};
BOOST_DESCRIBE_STRUCT(LanguageData, (), (languageData))

/// The font of some languages, and the styles made for it.
struct LanguageFont {
    std::vector<Language> language;
    Font fontAsset;
    std::vector<TextStyle> fontMaterials;
};
BOOST_DESCRIBE_STRUCT(LanguageFont, (), (language, fontAsset, fontMaterials))

struct LanguageFontData {
    /// The entry that lists the language, or null.
    const LanguageFont* Find(Language language) const;
    void Check(const ContentNode& at) const;

    /// The first serves every language that has none.
    std::vector<LanguageFont> LanguageFonts;
};
BOOST_DESCRIBE_STRUCT(LanguageFontData, (), (LanguageFonts))

}  // namespace velmora
