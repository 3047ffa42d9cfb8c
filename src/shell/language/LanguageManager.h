#pragma once

#include <span>

#include "engine/assets/Asset.h"
#include "shell/language/LanguageData.h"
#include "shell/singletons/SingletonMonoBehavior.h"

namespace velmora {

class LocalizeText;

/// Chooses the language when it starts, loads its pack, and refreshes every registered text when the pack arrives.
class LanguageManager : public SingletonMonoBehavior<LanguageManager> {
public:
    static constexpr std::string_view LanguagePref = "language";
    static constexpr std::string_view FilePath = "Languages/{0}";
    static constexpr Language DefaultLanguage = Language::English;

    void Initialize(Language language);
    void ChangeLanguage(Language language);
    void ChangeCurrentLanguage();
    Task LoadLanguageFile(Language language);

    bool IsLoaded() const { return isLoaded; }
    /// False also when the language has no pack.
    bool HasPack() const { return isLoaded && _currentLanguagePack; }
    bool UseMultiFont() const { return useMultiFont; }

    /// With `{0}`, `{1}` … filled in; one that has no argument is left blank.
    std::string GetTextByKey(std::string_view key, std::span<const std::string> arguments = {}) const;

    void AddToCollection(LocalizeText* text);
    void RemoveFromCollection(LocalizeText* text);
    void ReloadTextInScene();

    Font GetLanguageFont(const Font& font) const;
    /// The styles made for that font; none when the table does not know it.
    std::span<const TextStyle> GetCurrentMaterial(const Font& baseFont) const;
    /// The style of the language's own font that is named as `baseMaterial` is for `baseFont`.
    TextStyle GetFontMaterial(const Font& baseFont, const TextStyle& baseMaterial) const;

private:
    void OnStart() override;

    Language currentLanguage = DefaultLanguage;
    bool useMultiFont = false;
    Asset<LanguageFontData> languageFontData;
    Asset<LanguageData> _currentLanguagePack;
    std::vector<Ref<LocalizeText>> _languageDisplay;
    bool isLoaded = false;

    BOOST_DESCRIBE_CLASS(LanguageManager, (SingletonMonoBehavior<LanguageManager>), (), (),
                         (useMultiFont, languageFontData))
};

/// The text of a key in the present language, for one that code puts together.
template <class... Args>
std::string Localized(std::string_view key, const Args&... arguments) {
    return LanguageManager::Instance()->GetTextByKey(key, std::vector<std::string>{fmt::to_string(arguments)...});
}

}  // namespace velmora
