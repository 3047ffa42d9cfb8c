/*
 * Feeds small JSON texts to the curve parser and compares the levels, ramps and error messages
 * that come out, then runs CheckCurve on parsed curves against item and unlock data. CheckCurve
 * returns its faults as a list of sentences, so an empty list means that curve and data agree. The
 * last test does the same with the curves in the source tree and fails once they and their hotel's
 * data disagree.
 */
#include <gmock/gmock.h>

#include "author/CurveCheck.h"
#include "author/Workers.h"
#include "engine/assets/ContentNode.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

HotelCurve Parse(std::string_view json) {
    return ParseJson<HotelCurve>("a curve", json);
}

TEST(CurveTest, StretchesOfLevelsAreReadInTheirOrder) {
    // A stretch starts at the level before its colon, and a comma moves one level on: the first
    // covers levels 1 and 2, so the next has to start at 3.
    const HotelCurve curve = Parse(R"({"levels": ["1: Coin, CheckIn noTrash", "3: Like hard noLeave noMissOrder"]})");
    ASSERT_EQ(curve.LevelCount(), 3);
    EXPECT_EQ(curve.Kind(2).mission, MissionType::CheckIn);
    EXPECT_TRUE(curve.Kind(2).noTrash);
    const LevelKind& third = curve.Kind(3);
    EXPECT_EQ(third.mission, MissionType::Like);
    EXPECT_TRUE(third.hard && third.noLeave && third.noMissOrder && !third.noTrash);
}

TEST(CurveTest, AMistakenCurveIsRefusedWithThePlace) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"levels": ["1: Coin", "3: Like"]})", "begins at level 3, after level 1"},
        {R"({"levels": ["Coin, Like"]})", "a level and a colon first"},
        {R"({"levels": ["1: Coin, Like Happy"]})", "found Happy"},
        {R"({"levels": ["1: Coin, noTrash"]})", "needs a mission"},
        {R"({"levels": ["1: Coin, Tips"]})", "found Tips"},
        {R"({"news": ["4:"]})", "nothing new"},
        {R"({"seconds": [[10, 60], [5, 70]]})", "must rise"},
    };
    for (const auto& [json, fault] : cases) {
        SCOPED_TRACE(json);
        try {
            Parse(json);
            ADD_FAILURE() << "it was read";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault));
        }
    }
}

TEST(CurveTest, RampsJoinTheirPointsAndHoldBeyondThem) {
    const Ramp ramp = Parse(R"({"seconds": [[10, 100], [20, 200]]})").seconds;
    EXPECT_FLOAT_EQ(ramp.At(1), 100);
    // 15 lies halfway between the two points: 100 + (200 - 100) * 5 / 10 = 150.
    EXPECT_FLOAT_EQ(ramp.At(15), 150);
    EXPECT_FLOAT_EQ(ramp.At(60), 200);
}

struct NewsTest : testing::Test {
    std::vector<std::string> Check(const std::string& levels, const std::string& news, int hotel = 1) const {
        // fmt turns the doubled braces into single ones. The news must bring its own quotes and
        // commas, because it lands inside a JSON list.
        return CheckCurve(Parse(fmt::format(R"({{"levels": ["1: {}"], "news": [{}]}})", levels, news)), items, hotel,
                          unlocks);
    }

    // An item's levelUnlock counts the levels passed before it, so coffee with 2 comes at level 3.
    // A booster's names the level itself, so Rocket with 4 comes at level 4. The hidden shelf
    // needs no news.
    std::vector<ItemData> items = {{.id = 1, .name = "room"},
                                   {.id = 2, .name = "coffee", .levelUnlock = 2},
                                   {.id = 3, .name = "coffee_shelf", .levelUnlock = 2, .isHideAtShop = true}};
    Unlocks unlocks{{{.boosterType = "Rocket", .levelUnlock = 4}, {.boosterType = "SuperStaff", .hotelUnlock = 1}},
                    {{{FeatureType::LIKE, 0, 3}, {FeatureType::NO_MISS_KEY, 1, 2}}}};
};

TEST_F(NewsTest, EverythingThatComesIsNamedWhereItComes) {
    EXPECT_THAT(Check("Coin, CheckIn, Coin, Like noLeave", R"("2: CheckIn", "3: coffee", "4: Rocket Like")"),
                ElementsAre("level 4 asks for noLeave, which is not in play in this hotel"));
    // Like is in play from level 3, yet its news is accepted at level 4, the first that asks for
    // it.
    EXPECT_THAT(Check("Coin, Coin, Coin, Like", R"("3: coffee", "4: Rocket Like")"), ElementsAre());
    // In the second hotel the first hotel's rules are in play from the start, and its own boosters come.
    EXPECT_THAT(Check("Like, Coin noLeave, Coin", R"("1: SuperStaff", "2: noLeave", "3: coffee")", 2), ElementsAre());
}

TEST_F(NewsTest, NewsThatDisagreeWithTheDataAreFaults) {
    // Coffee named too early gives one fault; it is not reported again as missing at level 3.
    EXPECT_THAT(Check("Coin, Like, Coin, Coin", R"("2: coffee Like", "4: Rocket", "4: towels")"),
                ElementsAre("level 2 asks for Like, which comes into play at level 3",
                            "level 2 names coffee, which comes at level 3",
                            "level 4 names towels, which is no item, booster or rule that comes later"));
    EXPECT_THAT(Check("Coin, Coin, Coin, Coin", R"("3: coffee")"),
                ElementsAre("Rocket comes at level 4 and is not named"));
}

TEST(CommittedCurveTest, EachCurveAgreesWithItsHotelsData) {
    const std::filesystem::path source = VELMORA_SOURCE_FOLDER;
    const Unlocks unlocks = ReadUnlocks(source / "assets/data");
    int curves = 0;
    for (const auto& entry : std::filesystem::directory_iterator(source / "tools/author/curves")) {
        // The file name must start with the hotel's number, or stoi throws and the test fails.
        const int hotel = std::stoi(entry.path().stem().string());
        SCOPED_TRACE(entry.path().string());
        const std::filesystem::path items = source / fmt::format("assets/hotels/{}/items.json", hotel);
        const auto curve = ParseJson<HotelCurve>(entry.path().string(), ReadFile(entry.path()));
        EXPECT_THAT(CheckCurve(curve, ParseJson<std::vector<ItemData>>("items", ReadFile(items)), hotel, unlocks),
                    ElementsAre());
        ++curves;
    }
    // An empty folder would otherwise pass with nothing checked.
    EXPECT_GT(curves, 0);
}

}  // namespace
}  // namespace velmora
