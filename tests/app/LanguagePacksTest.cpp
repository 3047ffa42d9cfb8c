/*
 * Holds the English and French language packs against each other and against what uses them. One
 * test compares the keys and placeholders of the two packs, one looks up in the English pack the
 * keys that content and source name, and one searches the templates for words that have no key.
 * Since the first test requires equal keys, a key found in English is also known to be in French.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/assets/Asset.h"
#include "game_support/GameTest.h"
#include "shell/language/LanguageData.h"

namespace velmora {
namespace {

using LanguagePacksTest = GameTest;

/// What the pattern's first group captures, wherever it matches.
std::multiset<std::string> Captures(const std::string& text, const std::regex& pattern) {
    // The 1 picks the first group of a match and the empty braces make the end iterator. A
    // multiset keeps repeats, so its count can show a key that is written twice.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(LanguagePacksTest, BothHoldTheSameKeysOnceEachWithTheSamePlaceholders) {
    // An entry is found only where its key is the first thing on a new line, so a second key on
    // the same line would count 0 and fail below.
    const std::regex placeholder(R"(\{(\d*)\})"), entry(R"re(\n\s*"([^"]+)":)re");
    const auto shapeOf = [&](const std::string& path) {
        const auto pack = Asset<LanguageData>::Load(path);
        // Keys are counted in the raw file, because a lookup by key in the loaded pack cannot show
        // that a key was written twice.
        const auto written = Captures(ReadFile(Content::Locate(path + ".json")), entry);
        std::set<std::string> shape;
        for (const auto& [key, text] : pack->languageData) {
            EXPECT_EQ(written.count(key), 1u) << key << " in " << path;
            shape.insert(key);
            // A text "{0} of {1}" under the key k adds "k {0}" and "k {1}" to the shape. As a set
            // it ignores order and repeats, so a translation may move its placeholders but not
            // lose or invent one.
            for (const std::string& number : Captures(text, placeholder)) shape.insert(key + " {" + number + "}");
        }
        return shape;
    };
    EXPECT_THAT(shapeOf("Languages/French"), testing::ContainerEq(shapeOf("Languages/English")));
}

/// Every file below these folders of the content, or of the source tree.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& root,
                                           std::initializer_list<const char*> folders) {
    std::vector<std::filesystem::path> files;
    for (const char* folder : folders) {
        // A folder that does not exist makes the iterator throw, so a wrong path fails the test
        // instead of yielding an empty list.
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (file.is_regular_file()) files.push_back(file.path());
        }
    }
    return files;
}

TEST_F(LanguagePacksTest, EveryKeyThatContentOrCodeNamesExists) {
    const auto english = Asset<LanguageData>::Load("Languages/English");
    const auto expectKeys = [&](const std::vector<std::filesystem::path>& files, const std::regex& named) {
        int checked = 0;
        for (const auto& file : files) {
            for (const std::string& key : Captures(ReadFile(file), named)) {
                EXPECT_TRUE(english->languageData.contains(key)) << key << " in " << file;
                ++checked;
            }
        }
        // Without this, a pattern that no longer matches anything would let the test pass with no
        // key looked up.
        EXPECT_GT(checked, 0);
    };
    expectKeys(FilesIn(Content::Locate("."), {"templates", "scenes"}), std::regex(R"re("languageId":\s*"([^"]+)")re"));
    // Keys written into the code as they stand; those put together at run time come from content checked elsewhere.
    expectKeys(FilesIn(VELMORA_SOURCE_FOLDER, {"src"}),
               std::regex(R"re(\b(?:Localized|SetLanguageId|GetTextByKey)\("([^"]+)")re"));
}

/// The texts that a template shows as written: with no language key over them, a player of any language reads them
/// as they stand. Figures, signs and multipliers such as "x2" read the same everywhere.
void CollectWrittenTexts(const nlohmann::json& node, const std::string& where, std::vector<std::string>& found) {
    if (node.is_array()) {
        for (const auto& child : node) CollectWrittenTexts(child, where, found);
        return;
    }
    if (!node.is_object()) return;
    const auto text = node.find("Text");
    if (text != node.end() && text->is_object() && text->contains("text")) {
        const auto localize = node.find("LocalizeText");
        // A LocalizeText that has no languageId, or an empty one, counts as no key at all.
        const bool keyed = localize != node.end() && !localize->value("languageId", std::string()).empty();
        const std::string written = (*text)["text"].get<std::string>();
        // Only an x right before a digit is dropped: "x2" becomes "2" and passes, while "Box 2"
        // keeps its letters and is reported.
        static const std::regex multiplier("x(?=\\d)"), letter("[A-Za-z]");
        if (!keyed && std::regex_search(std::regex_replace(written, multiplier, ""), letter)) {
            found.push_back(where + ": \"" + written + "\"");
        }
    }
    for (const auto& [name, child] : node.items()) CollectWrittenTexts(child, where, found);
}

TEST_F(LanguagePacksTest, TemplatesShowNoTextWithoutALanguageKey) {
    std::vector<std::string> found;
    for (const auto& file : FilesIn(Content::Locate("."), {"templates", "scenes"})) {
        if (file.extension() != ".json") continue;
        std::ifstream stream(file);
        CollectWrittenTexts(nlohmann::json::parse(stream), file.filename().string(), found);
    }
    EXPECT_THAT(found, testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
