/*
 * Compares the news a hotel's curve announces with what the data makes new there, and returns the
 * disagreements as lines of text. It first maps the name of each new item, booster and rule to the
 * level where it comes. The news are then held against that map in both directions: words that it
 * lacks or places elsewhere, and entries that no news names. Levels count from 1, while the hotels
 * in the booster and feature rows count from 0.
 */
#include "author/CurveCheck.h"

#include <fmt/format.h>

#include "author/Workers.h"

namespace velmora {
namespace {

/// A mission or side condition, with the rule that must be in play for it, if any.
struct Rule {
    std::string word;
    // Empty for a rule that waits for no feature. An empty optional equals no feature type, so the
    // search for its row finds none.
    std::optional<FeatureType> feature;
    bool (*uses)(const LevelKind&);
};

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        {"Coin", {}, [](const LevelKind& kind) { return kind.mission == MissionType::Coin; }},
        {"CheckIn", {}, [](const LevelKind& kind) { return kind.mission == MissionType::CheckIn; }},
        {"Like", FeatureType::LIKE, [](const LevelKind& kind) { return kind.mission == MissionType::Like; }},
        {"Happy", FeatureType::HAPPY, [](const LevelKind& kind) { return kind.mission == MissionType::Happy; }},
        {"CheckInRightKey", FeatureType::CHECKIN_RIGHTKEY,
         [](const LevelKind& kind) { return kind.mission == MissionType::CheckInRightKey; }},
        {"noTrash", FeatureType::THROW_TRASH, [](const LevelKind& kind) { return kind.noTrash; }},
        {"noLeave", FeatureType::NO_MISS_KEY, [](const LevelKind& kind) { return kind.noLeave; }},
        {"noMissOrder", FeatureType::NO_MISS_ORDER, [](const LevelKind& kind) { return kind.noMissOrder; }},
    };
    return rules;
}

}  // namespace

Unlocks ReadUnlocks(const std::filesystem::path& dataFolder) {
    return {
        ParseJson<std::vector<BoosterData>>("boosters.json", ReadFile(dataFolder / "boosters.json")),
        ParseJson<FeatureDescription>("features.json", ReadFile(dataFolder / "features.json")),
    };
}

std::vector<std::string> CheckCurve(const HotelCurve& curve, const std::vector<ItemData>& items, int hotelNumber,
                                    const Unlocks& unlocks) {
    const int hotelIndex = hotelNumber - 1;
    // What comes at each level, as the data has it.
    std::map<std::string, int> arrivals;
    for (const ItemData& item : items) {
        // An item serves from the level after its levelUnlock, so 4 gives level 5. Items at 0 are
        // there from the start and are no news.
        if (item.levelUnlock > 0 && !item.isHideAtShop) arrivals[item.name] = item.levelUnlock + 1;
    }
    for (const BoosterData& row : unlocks.boosters) {
        // A levelUnlock of 0 means from the start of the hotel, which in levels that count from 1
        // is level 1.
        if (row.hotelUnlock == hotelIndex) arrivals[row.boosterType] = std::max(1, row.levelUnlock);
    }
    std::vector<std::string> faults;
    for (const Rule& rule : Rules()) {
        // Stays 0 when no level of the curve uses the rule, which ends the search below at the
        // first level that does.
        int first = 0;
        for (int level = 1; level <= curve.LevelCount() && first == 0; ++level) {
            if (rule.uses(curve.Kind(level))) first = level;
        }
        const Feature* row = nullptr;
        for (const Feature& feature : unlocks.features.data) {
            if (rule.feature == feature.type) row = &feature;
        }
        // A rule is new where it first comes into play: the rules without a row are there from the first hotel on.
        const bool comesHere = row ? row->hotelUnlock == hotelIndex : hotelIndex == 0;
        // A rule used from level 1 on gets no entry, so news that name it are reported.
        if (first > 1 && comesHere) arrivals[rule.word] = first;
        // A rule of an earlier hotel is in play from the start; one of a later hotel, nowhere before it.
        if (first == 0 || !row || row->hotelUnlock < hotelIndex) continue;
        if (row->hotelUnlock > hotelIndex) {
            faults.push_back(fmt::format("level {} asks for {}, which is not in play in this hotel", first, rule.word));
        } else if (first < row->levelUnlock) {
            faults.push_back(fmt::format("level {} asks for {}, which comes into play at level {}", first, rule.word,
                                         row->levelUnlock));
        }
    }

    std::map<std::string, int> named;
    for (const News& news : curve.news) {
        for (const std::string& word : news.words) {
            if (!arrivals.contains(word)) {
                faults.push_back(fmt::format("level {} names {}, which is no item, booster or rule that comes later",
                                             news.level, word));
            } else if (arrivals.at(word) != news.level) {
                faults.push_back(
                    fmt::format("level {} names {}, which comes at level {}", news.level, word, arrivals.at(word)));
            }
            // Noted even when the level is wrong, so that a misplaced word is not reported again
            // below as unnamed.
            named[word] = news.level;
        }
    }
    for (const auto& [word, level] : arrivals) {
        if (!named.contains(word)) faults.push_back(fmt::format("{} comes at level {} and is not named", word, level));
    }
    return faults;
}

}  // namespace velmora
