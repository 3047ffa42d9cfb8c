/*
 * Picks the language, loads its pack and serves texts, fonts and styles for it. A start or a
 * change runs through `ChangeLanguage` to `ChangeCurrentLanguage`, which stores the choice and
 * starts the load. The load ends by reloading the registered `LocalizeText` components, which call
 * back for their text; until then `isLoaded` is false and they hold their updates.
 */
#include "shell/language/LanguageManager.h"

#include <fmt/args.h>

#include <boost/algorithm/string/replace.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "platform/Device.h"
#include "shell/language/LocalizeText.h"
#include "shell/preferences/PlayerPrefs.h"

namespace velmora {
namespace {

constexpr size_t kMostArguments = 8;

}  // namespace

void LanguageManager::OnStart() {
    const std::string stored = PlayerPrefs::GetString(LanguagePref);
    if (stored.empty()) {
        const auto device = LanguageOfCode(AppService<Device>().SystemLanguage());
        // A device language counts just when the font table lists it; otherwise the empty name
        // matches no language and the default is taken.
        if (device && languageFontData->Find(*device)) return Initialize(*device);
    }
    Initialize(LanguageNamed(stored).value_or(DefaultLanguage));
}

void LanguageManager::Initialize(Language language) {
    ChangeLanguage(language);
}

void LanguageManager::ChangeLanguage(Language language) {
    currentLanguage = language;
    ChangeCurrentLanguage();
}

void LanguageManager::ChangeCurrentLanguage() {
    PlayerPrefs::SetString(LanguagePref, EnumName(currentLanguage));
    StartTask(LoadLanguageFile(currentLanguage));
}

Task LanguageManager::LoadLanguageFile(Language language) {
    isLoaded = false;
    co_await NextFrame();
    const std::string path = fmt::format(FilePath, EnumName(language));
    // A missing pack leaves a null asset, yet `isLoaded` still turns true: tasks that wait for it
    // go on, and `HasPack` reports the lack.
    _currentLanguagePack = Content::Exists(path) ? Asset<LanguageData>::Load(path) : Asset<LanguageData>();
    isLoaded = true;
    ReloadTextInScene();
}

std::string LanguageManager::GetTextByKey(std::string_view key, std::span<const std::string> arguments) const {
    if (!_currentLanguagePack) return std::string(LanguageData::ERROR_KEY);
    std::string text = _currentLanguagePack->GetString(key);
    // Without arguments the text skips formatting, so its braces stay as written.
    if (arguments.empty()) return text;

    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) store.push_back(std::string_view(argument));
    // fmt throws on a placeholder without an argument, so blanks fill up to eight: with the one
    // argument `5`, `{0}/{1}` gives `5/`.
    for (size_t i = arguments.size(); i < kMostArguments; ++i) store.push_back(std::string_view(""));
    return fmt::vformat(text, store);
}

void LanguageManager::AddToCollection(LocalizeText* text) {
    if (!std::ranges::count(_languageDisplay, text, &Ref<LocalizeText>::Get)) _languageDisplay.emplace_back(text);
}

void LanguageManager::RemoveFromCollection(LocalizeText* text) {
    std::erase(_languageDisplay, text);
}

void LanguageManager::ReloadTextInScene() {
    // Texts that have gone read as null and must be dropped before the loop dereferences them.
    std::erase(_languageDisplay, nullptr);
    for (size_t i = _languageDisplay.size(); i-- > 0;) _languageDisplay[i]->ReloadText();
}

Font LanguageManager::GetLanguageFont(const Font& font) const {
    if (!useMultiFont) return font;
    const LanguageFont* own = languageFontData->Find(currentLanguage);
    return (own ? *own : languageFontData->LanguageFonts.front()).fontAsset;
}

std::span<const TextStyle> LanguageManager::GetCurrentMaterial(const Font& baseFont) const {
    for (const LanguageFont& entry : languageFontData->LanguageFonts) {
        if (entry.fontAsset == baseFont) return entry.fontMaterials;
    }
    return {};
}

TextStyle LanguageManager::GetFontMaterial(const Font& baseFont, const TextStyle& baseMaterial) const {
    if (!useMultiFont) return baseMaterial;
    const Font target = GetLanguageFont(baseFont);
    // The style is sought by swapping the font's name inside its own: `A Bold` for font `A`
    // becomes `B Bold` for font `B`.
    const std::string wanted =
        boost::trim_copy(boost::replace_all_copy(baseMaterial.Name(), baseFont.Name(), target.Name()));
    for (const LanguageFont& entry : languageFontData->LanguageFonts) {
        if (entry.fontAsset != target) continue;
        const auto found = std::ranges::find(entry.fontMaterials, wanted, &TextStyle::Name);
        // Another entry may share the font, so a miss here does not end the search.
        if (found != entry.fontMaterials.end()) return *found;
    }
    return languageFontData->LanguageFonts.front().fontMaterials.front();
}

}  // namespace velmora
