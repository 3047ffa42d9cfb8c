/*
 * Checks the small helpers for JSON, time texts, random choice, pooling, shared waits and child
 * objects, mostly by comparing results with written-out examples. Gift and Offer are described
 * types that stand for remote data.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/scene/SceneObject.h"
#include "shell/utilities/Extended.h"
#include "shell/utilities/FunctionHelper.h"
#include "shell/utilities/JsonHelper.h"
#include "shell/utilities/ObjectPooling.h"
#include "shell/utilities/StringHelper.h"
#include "shell/utilities/Utils.h"
#include "shell/utilities/Yielders.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

enum class Kind { Coin, Gem };
BOOST_DESCRIBE_ENUM(Kind, Coin, Gem)

struct Gift {
    Kind kind = Kind::Coin;
    // Not zero, so that a member left at its default can be told from one that was read as 0.
    int amount = 7;
};
BOOST_DESCRIBE_STRUCT(Gift, (), (kind, amount))

struct Offer {
    std::vector<Gift> gifts;
};
BOOST_DESCRIBE_STRUCT(Offer, (), (gifts))

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, RemoteJsonMayHoldUnknownMembersAtAnyDepth) {
    const auto offers = JsonHelper::FromJson<Offer>(JsonHelper::FixJson(
        R"([{"new": {}, "gifts": [{"kind": 1, "amount": null, "note": 1}, {"kind": "Coin", "amount": 3}]}])"));
    ASSERT_EQ(offers.size(), 1u);
    ASSERT_EQ(offers[0].gifts.size(), 2u);
    EXPECT_EQ(offers[0].gifts[0].kind, Kind::Gem);
    // A null leaves the member's default of 7 in place instead of failing the whole text.
    EXPECT_EQ(offers[0].gifts[0].amount, 7);
    EXPECT_EQ(offers[0].gifts[1].amount, 3);
}

TEST_F(UtilitiesTest, MalformedJsonIsReportedAndGivesNothing) {
    // Kind ends at 1, so 2 names nothing, and 99999999999 does not fit an int. The last text, an
    // empty list, is well formed: it gives no gifts either, but must report no problem.
    for (const char* text :
         {"", "[{", "3", "[3]", R"([{}, {"amount": "x"}])", R"([{"kind": 2}])", R"([{"amount": 99999999999}])", "[]"}) {
        std::string problem;
        EXPECT_TRUE(JsonHelper::FromJson<Gift>(JsonHelper::FixJson(text), &problem).empty()) << text;
        EXPECT_EQ(problem.empty(), text == std::string("[]")) << text;
    }
}

TEST_F(UtilitiesTest, TimeTexts) {
    // Whole hours drop the minutes, and this form has no days: 1500 minutes stay 25h.
    for (const auto& [minutes, text] : {std::pair{5, "5m"}, {59, "59m"}, {60, "1h"}, {61, "01h 01m"}, {1500, "25h"}}) {
        EXPECT_EQ(StringHelper::ConverMinuteToTimeShowAtUI(minutes), text);
    }
    // Days begin only past 1440 minutes: 1440 is still 24h, while 1441 becomes 1d 0h and loses its
    // odd minute. The 7 seconds show only at 0 minutes.
    for (const auto& [minutes, text] :
         {std::pair{0, "00m 07s"}, {60, "1h"}, {90, "01h 30m"}, {1440, "24h"}, {1441, "1d 0h"}, {1500, "1d 1h"}}) {
        EXPECT_EQ(StringHelper::ConverMinuteToTimeShowAtCounter(minutes, 7), text);
    }
}

TEST_F(UtilitiesTest, ShuffleReachesEveryOrderEvenly) {
    std::map<std::string, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::string order = "abc";
        Utils::Shuffle(order);
        ++seen[order];
    }
    EXPECT_EQ(seen.size(), 6u);
    // 6000 shuffles over 6 orders give 1000 expected for each. The standard deviation is about 29,
    // so a margin of 100 rarely fails by chance.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 100) << order;
    EXPECT_EQ(Utils::GetRandom(std::vector<int*>{}), nullptr);
}

TEST_F(UtilitiesTest, PoolGivesTheLastStoredFirstAndThenNothing) {
    ObjectPooling<std::string> pool;
    pool.Store("a");
    pool.Store("b");
    // Braces evaluate from left to right, so the third call is the one that meets the empty pool
    // and gets an empty string.
    EXPECT_THAT((std::vector{pool.New(), pool.New(), pool.New()}), ElementsAre("b", "a", ""));
}

TEST_F(UtilitiesTest, OneWaitIsSharedForEachLength) {
    EXPECT_EQ(&Yielders::Get(0.5f), &Yielders::Get(0.5f));
    EXPECT_NE(&Yielders::Get(0.5f), &Yielders::Get(0.25f));
}

TEST_F(UtilitiesTest, ChildrenAreClearedLastToFirstByCondition) {
    SceneObject& root = SceneObject::Create("root");
    for (const char* name : {"a", "b", "c"}) SceneObject::Create(name, &root);
    std::string visited;
    // Returning true switches the child off, so b stays active and survives the removal below.
    Extended::DeactiveAllChild(&root, [&](SceneObject& child) {
        visited += child.name;
        return child.name != "b";
    });
    EXPECT_EQ(visited, "cba");
    Extended::RemoveAllChild(&root, [](SceneObject& child) { return !child.IsActive(); });
    ASSERT_EQ(root.ChildCount(), 1u);
    EXPECT_EQ(root.Child(0).name, "b");
    // A null parent is accepted and does nothing.
    Extended::RemoveAllChild(nullptr);
    Extended::RemoveAllChild(&root);
    EXPECT_EQ(root.ChildCount(), 0u);
}

}  // namespace
}  // namespace velmora
