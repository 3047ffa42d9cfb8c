/*
 * Starts a FirebaseManager on values from a file in the user folder or from a local server, and
 * reads them back through the static getters of RemoteValues. StartWith restarts the app, so that
 * one test can try several configurations in turn. The getters give the caller's default, or
 * nothing for JSON, when a value cannot be used.
 */
#include "platform/RemoteConfigService.h"
#include "services/analytics/FirebaseManager.h"
#include "services/remote/RemoteValues.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

namespace velmora {
namespace {

struct Offer {
    int price = 0;

    // A failure here rejects the whole value: a list with one negative price comes back from
    // GetJson as nothing.
    void Check(const ContentNode& at) const {
        if (price < 0) at.Fail("negative price");
    }
};
// The description lets the JSON reader fill the field by its name.
BOOST_DESCRIBE_STRUCT(Offer, (), (price))

class RemoteValuesTest : public PlatformTest {
public:
    void StartWith(const char* file, std::string_view text) {
        userFolder.Write(file, text);
        Restart();
        Register<FirebaseManager>();
        Make(R"({"FirebaseManager": {}})");
        Frames(1);
        // The fetch takes two frames, and after the first the default must still hold. No
        // configuration in these tests sets the count to 7, so a 7 can only be the default.
        EXPECT_EQ(RemoteValues::GetInt("count", 7), 7) << "the fetch is still under way";
        Frames(1);
    }
    void StartWithUrl(const std::string& url) {
        StartWith("settings.json", fmt::format(R"({{"remoteConfigUrl": "{}"}})", url));
    }
};

TEST_F(RemoteValuesTest, ReadsEachTypeWhetherQuotedOrNot) {
    StartWith("remote-config.json", R"({"count": 3, "quoted": "0", "on": true, "off": "false",
                                        "offers": [{"price": 4, "unknown": 1}], "offer": "{\"price\": 5}"})");
    // With 3 as both bounds the value 3 still passes, so each bound is itself allowed.
    EXPECT_EQ(RemoteValues::GetInt("count", 7, 3, 3), 3);
    EXPECT_EQ(RemoteValues::GetInt("quoted", 7), 0);
    // Names are matched with their case, so this one is unknown.
    EXPECT_EQ(RemoteValues::GetInt("COUNT", 7), 7);
    EXPECT_TRUE(RemoteValues::GetBool("on", false));
    EXPECT_FALSE(RemoteValues::GetBool("off", true));
    EXPECT_EQ(RemoteValues::GetJson<std::vector<Offer>>("offers").value().at(0).price, 4);
    // The value is a string that holds JSON, so it is parsed once more. In the list above, the
    // unknown key is passed over.
    EXPECT_EQ(RemoteValues::GetJson<Offer>("offer").value().price, 5);
}

TEST_F(RemoteValuesTest, AFaultyValueLeavesTheDefaultWithOneWarning) {
    // -1 and 100001 are whole numbers and yet refused when the caller gives no bounds. 99999999999
    // does not fit an int, and "3x" is not accepted for its leading digit.
    for (const char* value : {"-1", "2.5", R"("3x")", R"("")", "100001", "99999999999", "null", R"([{"price": -1}])"}) {
        SCOPED_TRACE(value);
        StartWith("remote-config.json", fmt::format(R"({{"key": {}}})", value));
        testing::internal::CaptureStderr();
        EXPECT_EQ(RemoteValues::GetInt("key", 7), 7);
        EXPECT_TRUE(RemoteValues::GetBool("key", true));
        EXPECT_FALSE(RemoteValues::GetJson<std::vector<Offer>>("key"));
        // Three refused reads of the same key share a single line of warning.
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    }
}

TEST_F(RemoteValuesTest, AFaultyFileLeavesEveryDefault) {
    const std::string start = R"({"count": 3, "other": )";
    // The first text breaks off, the second nests 200,000 arrays, and the third is valid JSON
    // padded past a mebibyte. The count of 3 stands before the trouble in each, so getting 7 shows
    // that no part of a refused file is used.
    for (const std::string& text : {start, start + std::string(200'000, '[') + std::string(200'000, ']') + "}",
                                    start + std::string(1 << 20, ' ') + "1}"}) {
        StartWith("remote-config.json", text);
        EXPECT_EQ(RemoteValues::GetInt("count", 7), 7);
    }
}

TEST_F(RemoteValuesTest, ASettingNamesTheAddressThatReplacesTheFile) {
    const LoopbackServer server({{"/good", {R"({"count": 4})"}},
                                 {"/down", {R"({"count": 5})", 500}},
                                 {"/busy", {"", 429, "Retry-After: 120\r\n"}}});
    userFolder.Write("remote-config.json", R"({"count": 3})");
    // Settings that cannot be parsed name no address, so the file's 3 is used.
    StartWith("settings.json", "not JSON");
    EXPECT_EQ(RemoteValues::GetInt("count", 7), 3);
    StartWithUrl(server.Url("/good"));
    EXPECT_EQ(RemoteValues::GetInt("count", 7), 4);
    StartWithUrl(server.Url("/down"));
    // An address that fails gives neither its own 5 nor the 3 of the file it replaces.
    EXPECT_EQ(RemoteValues::GetInt("count", 7), 7);

    StartWithUrl(server.Url("/busy"));
    FetchInfo info;
    Routines::Run([&]() -> Task { info = co_await AppService<RemoteConfigService>().Fetch(); });
    Frames(2);
    EXPECT_EQ(info.status, FetchInfo::Status::Throttled);
    // The 120 seconds of the server's Retry-After header become two minutes from the clock's
    // present time.
    EXPECT_EQ(info.throttledUntil, clock->Now().AddMinutes(2));
}

}  // namespace
}  // namespace velmora
