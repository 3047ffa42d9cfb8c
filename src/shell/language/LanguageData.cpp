/*
 * Answers lookups in a language's texts and in the font table, and rejects a font table that lacks
 * its fallback.
 */
#include "shell/language/LanguageData.h"

#include <boost/algorithm/string/replace.hpp>

namespace velmora {

std::string LanguageData::GetString(std::string_view key) const {
    const auto found = languageData.find(key);
    if (found == languageData.end()) return std::string(ERROR_KEY);
    // The pack writes a line break as a backslash and an `n`, two characters that become one here.
    return boost::replace_all_copy(found->second, NEW_LINE, "\n");
}

const LanguageFont* LanguageFontData::Find(Language language) const {
    for (const LanguageFont& entry : LanguageFonts) {
        if (std::ranges::count(entry.language, language)) return &entry;
    }
    return nullptr;
}

// `LanguageManager` calls `front()` on both lists unchecked and relies on this.
void LanguageFontData::Check(const ContentNode& at) const {
    if (LanguageFonts.empty() || LanguageFonts.front().fontMaterials.empty()) {
        at.Fail("expected a first entry with a style, for the others to fall back on");
    }
}

}  // namespace velmora
