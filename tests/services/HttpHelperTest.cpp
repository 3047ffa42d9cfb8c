/*
 * Sends requests through HttpHelper and a CurlClient to a server on the same machine. A whole,
 * successful answer gives its body and any other outcome tested here gives nullopt. Each test
 * provides a client with tight limits, so that they are reached with little data or time.
 */
#include "platform/desktop/CurlClient.h"
#include "services/HttpHelper.h"
#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

namespace velmora {
namespace {

class HttpHelperTest : public PlatformTest {
public:
    std::optional<std::string> Get(const std::string& url) {
        // This text is neither an expected body nor nullopt, so a request that has not finished
        // after two frames fails either comparison.
        std::optional<std::string> body = "never answered";
        Routines::Run([&]() -> Task { body = co_await HttpHelper::GetRequest(url); });
        Frames(2);
        return body;
    }
};

TEST_F(HttpHelperTest, GivesOnlyAWholeAndSuccessfulAnswer) {
    userFolder.Write("private.txt", "private");
    const std::string file = "file://" + (userFolder.Path() / "private.txt").string();
    const LoopbackServer server({
        {"/text", {"hello"}},
        {"/moved", {"", 302, "Location: /text\r\n"}},
        {"/missing", {"no such page", 404}},
        {"/large", {std::string(101, 'x')}},
        {"/cut", {"hel", 200, "Content-Length: 5\r\n"}},
        {"/loop", {"", 302, "Location: /loop\r\n"}},
        {"/to-file", {"", 302, "Location: " + file + "\r\n"}},
    });
    // The body of /large is one byte over this limit. /cut promises five bytes and delivers three.
    app->Provide<HttpClient>(std::make_shared<CurlClient>(HttpLimits{.bodyBytes = 100}));

    EXPECT_EQ(Get(server.Url("/text")), "hello");
    EXPECT_EQ(Get(server.Url("/moved")), "hello");
    for (const char* path : {"/missing", "/large", "/cut", "/loop", "/to-file"}) {
        EXPECT_EQ(Get(server.Url(path)), std::nullopt) << path;
    }

    testing::internal::CaptureStderr();
    EXPECT_EQ(Get(file), std::nullopt);
    // The file exists and was written above, so the message is what shows that the scheme was
    // refused and not that the file was not found.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Unsupported protocol"));
}

TEST_F(HttpHelperTest, GivesUpOnASilentServer) {
    const LoopbackServer server({});
    app->Provide<HttpClient>(std::make_shared<CurlClient>(HttpLimits{.timeout = std::chrono::milliseconds(30)}));
    EXPECT_EQ(Get(server.Url("/silent")), std::nullopt);
}

}  // namespace
}  // namespace velmora
