#include <fstream>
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
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(LanguagePacksTest, BothHoldTheSameKeysOnceEachWithTheSamePlaceholders) {
    const std::regex placeholder(R"(\{(\d*)\})"), entry(R"re(\n\s*"([^"]+)":)re");
    const auto shapeOf = [&](const std::string& path) {
        const auto pack = Asset<LanguageData>::Load(path);
        const auto written = Captures(ReadFile(Content::Locate(path + ".json")), entry);
        std::set<std::string> shape;
        for (const auto& [key, text] : pack->languageData) {
            EXPECT_EQ(written.count(key), 1u) << key << " in " << path;
            shape.insert(key);
            for (const std::string& number : Captures(text, placeholder)) shape.insert(key + " {" + number + "}");
        }
        return shape;
    };
    EXPECT_THAT(shapeOf("Languages/French"), testing::ContainerEq(shapeOf("Languages/English")));
}

TEST_F(LanguagePacksTest, EveryKeyThatContentNamesExists) {
    const auto english = Asset<LanguageData>::Load("Languages/English");
    const std::regex named(R"re("languageId":\s*"([^"]+)")re");
    int checked = 0;
    for (const char* folder : {"templates", "scenes"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(Content::Locate(folder))) {
            if (!file.is_regular_file()) continue;
            for (const std::string& key : Captures(ReadFile(file), named)) {
                EXPECT_TRUE(english->languageData.contains(key)) << key << " in " << file.path();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace velmora
