/*
 * Tests how LanguageManager chooses a language, loads its pack of texts, and picks typefaces and
 * styles to suit it. LocalizeText components look up their key in the pack and write the result
 * into the Text widget beside them. The constructor writes small packs into the content folder,
 * and a test changes them, the stored language or the device's before it makes the manager, which
 * reads them as it starts.
 */
#include "engine/EngineComponents.h"
#include "shell/ShellComponents.h"
#include "shell/language/LanguageManager.h"
#include "shell/language/LocalizeText.h"
#include "shell/preferences/PlayerPrefs.h"
#include "support/PlatformTest.h"

namespace velmora {
namespace {

class LanguageTest : public PlatformTest {
public:
    LanguageTest() {
        content.Write("styles/plain.json", "{}");
        content.Write("fonts.json",
                      R"({"LanguageFonts": [{"language": ["English", "French"], "fontMaterials": ["plain"]}]})");
        // After JSON decoding the pack holds a backslash and an n, not a line break. The text
        // shown has a real line break, so it is converted later.
        content.Write("Languages/English.json", R"({"languageData": {"level": "Level {0}\\nGo"}})");
        content.Write("Languages/French.json", R"({"languageData": {"level": "Niveau {0}"}})");
        RegisterEngineComponents(AppState<ComponentTypes>());
        RegisterShellComponents(AppState<ComponentTypes>());
    }
    // The variable belongs to the process and not to the app, so it would otherwise carry over
    // into the tests that follow.
    ~LanguageTest() override { unsetenv("LANGUAGE"); }

    LanguageManager& StartManager() {
        SceneObject& made = Make(R"({"LanguageManager": {"languageFontData": "fonts"}})");
        // The pack is loaded over several frames, and callers expect the texts to be in place when
        // they get the manager.
        Frames(3);
        return *made.Get<LanguageManager>();
    }

    LocalizeText& MakeText(std::string_view key) {
        // The doubled braces are single ones after formatting. The authored text stays visible
        // until a pack replaces it.
        return *Make(fmt::format(R"({{"Text": {{"text": "authored"}}, "LocalizeText": {{"languageId": "{}"}}}})", key))
                    .Get<LocalizeText>();
    }
};

TEST_F(LanguageTest, TheStoredLanguageWinsOverTheDevicesAndEnglishIsTheFallback) {
    // The device is asked only when nothing is stored: the unknown "Elvish" leads to English
    // although the device says French. A stored "french" is accepted in lower case and written
    // back as "French".
    const std::array<const char*, 3> cases[] = {
        {"", "fr", "French"}, {"", "de", "English"}, {"french", "en", "French"}, {"Elvish", "fr", "English"}};
    for (const auto& [stored, device, chosen] : cases) {
        PlayerPrefs::SetString("language", stored);
        setenv("LANGUAGE", device, 1);
        // Destroying the manager lets the next round start a new one, which chooses afresh.
        StartManager().Object().Destroy();
        EXPECT_EQ(PlayerPrefs::GetString("language"), chosen) << stored << " on " << device;
    }
}

TEST_F(LanguageTest, TextsFollowThePackAndAHiddenOneCatchesUp) {
    PlayerPrefs::SetString("language", "English");
    LocalizeText& text = MakeText("");
    // The 5 fills the {0} of the pack's text. It is kept with the key, as the French text shows it
    // later without being given it again.
    text.SetLanguageId("level", 5);
    LocalizeText& unknown = MakeText("nothing");
    LanguageManager& manager = StartManager();
    EXPECT_EQ(text.GetWidget().GetText(), "Level 5\nGo");
    // A key that the pack lacks replaces the authored text with this marker.
    EXPECT_EQ(unknown.GetWidget().GetText(), "BAD_KEY");

    text.Object().SetActive(false);
    // The change of language below must no longer reach this text.
    unknown.Object().Destroy();
    manager.ChangeLanguage(Language::French);
    Frames(2);
    // A hidden text is not updated along with the others. It catches up within SetActive, as no
    // frame passes before the French text is expected.
    EXPECT_EQ(text.GetWidget().GetText(), "Level 5\nGo");
    text.Object().SetActive(true);
    EXPECT_EQ(text.GetWidget().GetText(), "Niveau 5");
}

TEST_F(LanguageTest, WithoutAPackTextsStayAsAuthored) {
    PlayerPrefs::SetString("language", "French");
    remove(content.Path() / "Languages/French.json");
    LocalizeText& text = MakeText("level");
    // Loading counts as finished even without a pack, so whoever waits for it can go on.
    EXPECT_TRUE(StartManager().IsLoaded());
    EXPECT_EQ(text.GetWidget().GetText(), "authored");
}

// A style made for one typeface stands for the style of the same kind made for the language's own.
TEST_F(LanguageTest, WithATypefaceForEachLanguageAStyleFollowsItsTypeface) {
    for (const char* style : {"Alpha-glow", "Alpha-plain", "Alpha-shadow", "Beta-plain", "Beta-glow"})
        content.Write(fmt::format("styles/{}.json", style), "{}");
    // Never opened: only their names are compared.
    for (const char* typeface : {"Alpha", "Beta", "Gamma"}) content.Write(fmt::format("fonts/{}.ttf", typeface), "");
    // The two lists hold their kinds in opposite order. Pairing styles by position would turn
    // Alpha-glow into Beta-plain, so the match has to go by the rest of the name.
    content.Write("typefaces.json", R"({"LanguageFonts": [
        {"language": ["English"], "fontAsset": "Alpha", "fontMaterials": ["Alpha-glow", "Alpha-plain"]},
        {"language": ["French"], "fontAsset": "Beta", "fontMaterials": ["Beta-plain", "Beta-glow"]}]})");
    PlayerPrefs::SetString("language", "French");
    SceneObject& made = Make(R"({"LanguageManager": {"languageFontData": "typefaces", "useMultiFont": true}})");
    Frames(3);
    const LanguageManager& manager = *made.Get<LanguageManager>();

    const Font alpha("Alpha");
    EXPECT_EQ(manager.GetLanguageFont(alpha).Name(), "Beta");
    EXPECT_EQ(manager.GetFontMaterial(alpha, TextStyle("Alpha-glow")).Name(), "Beta-glow");
    // A style that already belongs to the language's typeface comes back unchanged.
    EXPECT_EQ(manager.GetFontMaterial(alpha, TextStyle("Beta-plain")).Name(), "Beta-plain");
    // A style that the language's typeface lacks falls back on the first of the table.
    EXPECT_EQ(manager.GetFontMaterial(alpha, TextStyle("Alpha-shadow")).Name(), "Alpha-glow");
    // The styles keep the order of the table, so Beta-plain is first. Gamma has a font file but no
    // entry in the table, and so no styles.
    EXPECT_EQ(manager.GetCurrentMaterial(Font("Beta")).front().Name(), "Beta-plain");
    EXPECT_TRUE(manager.GetCurrentMaterial(Font("Gamma")).empty());
}

}  // namespace
}  // namespace velmora
