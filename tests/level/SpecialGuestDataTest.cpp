/*
 * Checks how a sheet of comma-separated text becomes a list of targets by level, and how that
 * sheet is fetched. The data starts with the targets 1 and 2, so a read that fails shows by
 * leaving them there. For the fetch, an HttpClient with a prepared answer takes the place of the
 * network and records the addresses asked for.
 */
#include "engine/async/Routines.h"
#include "level/guests/SpecialGuestData.h"
#include "platform/HttpClient.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

/// Answers every address with the same sheet, and remembers what it was asked.
struct SheetServer : HttpClient {
    TaskOf<HttpResponse> Get(std::string url) override {
        asked.push_back(std::move(url));
        co_return answer;
    }

    HttpResponse answer;
    std::vector<std::string> asked;
};

class SpecialGuestDataTest : public EngineTest {
public:
    SpecialGuestData data{.main = "https://sheets.example/d/abc", .path = "417", .arrayCoinPerLevel = {1, 2}};
};

TEST_F(SpecialGuestDataTest, ReadsTheSecondFieldOfEachLineBelowTheHeader) {
    // Mixes both kinds of line ending, blank lines, a space before a number, a quoted number and a
    // row without a third field.
    EXPECT_TRUE(data.ReadSheet("level,target,note\r\n1,40,first\r\n\r\n2, 52\n3,\"61\"\n\n"));
    EXPECT_EQ(data.arrayCoinPerLevel, (std::vector<int>{40, 52, 61}));
    EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(SpecialGuestDataTest, AMalformedSheetLeavesTheTargetsAsTheyWere) {
    // In order: a missing field, a word, a fraction, a header alone and nothing. The valid 40 in
    // the first two must not be kept either, since a sheet is taken whole or not at all.
    for (const char* sheet :
         {"level,target\n1,40\n2\n", "level,target\n1,40\n2,fifty\n", "level,target\n1,4.5\n", "level,target\n", ""}) {
        SCOPED_TRACE(sheet);
        EXPECT_FALSE(data.ReadSheet(sheet));
        EXPECT_EQ(data.arrayCoinPerLevel, (std::vector<int>{1, 2}));
        EXPECT_EQ(TakeErrors(), 1);
    }
}

TEST_F(SpecialGuestDataTest, HasATargetOnlyForTheLevelsThatItLists) {
    // The argument works as an index from 0: 1 gives the second target, and 2 lies past the end of
    // the two.
    EXPECT_EQ(data.TargetAfter(1), 2);
    EXPECT_EQ(data.TargetAfter(2), std::nullopt);
    EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(SpecialGuestDataTest, FetchesTheSheetAsCommaSeparatedValues) {
    const auto server = std::make_shared<SheetServer>();
    app->Provide<HttpClient>(server);
    const auto fetch = [&] {
        // Stays empty if the routine has not finished after two frames, which matches neither true
        // nor false in the checks below.
        std::optional<bool> done;
        Routines::Run([&]() -> Task { done = co_await data.GetData(); });
        Frames(2);
        return done;
    };

    server->answer = {.status = 200, .body = "level,target\n1,33\n2,36\n"};
    EXPECT_EQ(fetch(), true);
    EXPECT_THAT(server->asked, testing::ElementsAre("https://sheets.example/d/abc/export?format=csv&gid=417"));
    EXPECT_EQ(data.arrayCoinPerLevel, (std::vector<int>{33, 36}));

    server->answer = {.error = "HTTP 404", .status = 404};
    EXPECT_EQ(fetch(), false);
    EXPECT_EQ(data.arrayCoinPerLevel, (std::vector<int>{33, 36}));
    EXPECT_EQ(TakeErrors(), 1);
}

}  // namespace
}  // namespace velmora
